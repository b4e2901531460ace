#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/web/page_picture.h"

namespace dovra::web {

// The pictures and style sheets of a page, by address.
using PageFiles = std::map<std::string, std::string>;

// A UTF-8 HTML page with its CSS. It runs no scripts and fetches nothing itself.
class Page {
 public:
  // Throws a DataError for a page that is too intricate to lay out.
  Page(const std::string& url, std::string_view html, const PageFiles& files);
  ~Page();

  // The addresses that the page asked for and `files` lacked.
  const std::vector<std::string>& missing_files() const;

  float Height(float width);
  const PagePicture& Picture(float width);
  // The whole address of the link at a point of the picture; empty when there is none.
  std::string LinkAt(float width, Vec2 point);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dovra::web
