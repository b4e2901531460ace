#pragma once

#include <chrono>

namespace httplib {
class Server;
}

namespace sandbox {

// Gives every connection of `server` a thread of its own, up to 256 at once, so that one that
// sends its request slowly, or half of it, holds up no other; it is dropped once it has sent
// nothing for `read_timeout`. Before the server listens.
void ServeEachConnectionApart(httplib::Server& server, std::chrono::milliseconds read_timeout);

}  // namespace sandbox
