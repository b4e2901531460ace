#include "sandbox/sql.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sandbox {

Query::Query(sqlite3* database, const char* sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  const int outcome = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  statement_.reset(statement);
  Check(outcome);
}

void Query::Check(int outcome) const {
  if (outcome != SQLITE_OK && outcome != SQLITE_ROW && outcome != SQLITE_DONE) {
    throw std::runtime_error(std::string("the account database failed: ") +
                             sqlite3_errmsg(database_));
  }
}

Query& Query::Bind(std::int64_t number) {
  Check(sqlite3_bind_int64(statement_.get(), ++bound_, number));
  return *this;
}

Query& Query::Bind(const std::string& text) {
  Check(sqlite3_bind_text(statement_.get(), ++bound_, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT));
  return *this;
}

bool Query::Next() {
  const int outcome = sqlite3_step(statement_.get());
  Check(outcome);
  return outcome == SQLITE_ROW;
}

void Query::Run() {
  while (Next()) {
  }
}

std::int64_t Query::Number(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string Query::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : "";
}

int Query::Columns() const { return sqlite3_column_count(statement_.get()); }

void Execute(sqlite3* database, const char* statements) {
  char* message = nullptr;
  if (sqlite3_exec(database, statements, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errmsg(database);
    sqlite3_free(message);
    throw std::runtime_error("the account database failed: " + text);
  }
}

Row Run(sqlite3* database, const char* sql, const Row& parameters) {
  Query query(database, sql);
  for (const std::string& parameter : parameters) query.Bind(parameter);
  Row row;
  while (query.Next()) {
    row.clear();
    for (int i = 0; i < query.Columns(); ++i) row.push_back(query.Text(i));
  }
  return row;
}

}  // namespace sandbox
