#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

// One statement of the account database, its parameters bound in order. Every failure throws
// std::runtime_error.
class Query {
 public:
  Query(sqlite3* database, const char* sql);

  Query& Bind(std::int64_t number);
  Query& Bind(const std::string& text);
  // Steps to the next row; false at the end.
  bool Next();
  // Steps to the end.
  void Run();

  // Of the row that Next stepped to.
  std::int64_t Number(int column) const;
  int Int(int column) const { return static_cast<int>(Number(column)); }
  std::string Text(int column) const;
  int Columns() const;

 private:
  void Check(int outcome) const;

  sqlite3* database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  int bound_ = 0;
};

// Runs statements that take no parameters, one after the other.
void Execute(sqlite3* database, const char* statements);

using Row = std::vector<std::string>;

// Runs one statement to its end, and returns its last row as text, which is empty when there is
// none.
Row Run(sqlite3* database, const char* sql, const Row& parameters = {});

}  // namespace sandbox
