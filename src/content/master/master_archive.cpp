/*
 * Splits a zip into its "iv" and "data" entries and deciphers the second with the first by AES,
 * reporting an unreadable entry as a DataError.
 */
#include "content/master/master_archive.h"

#include "core/crypter.h"
#include "platform/format.h"
#include "platform/zip_reader.h"

namespace dovra {
namespace {

std::string Extract(const platform::ZipReader& zip, const char* entry, const char* error_format) {
  if (!zip.Contains(entry)) throw DataError("複合化に失敗");
  try {
    return zip.Read(entry);
  } catch (const DataError& error) {
    throw DataError(Format(error_format, error.what()));
  }
}

}  // namespace

MasterArchive::MasterArchive(std::string bytes) {
  const platform::ZipReader zip(std::move(bytes));
  // Two names in all, with both entries required below, leave no room for another entry.
  if (zip.names().size() != 2) throw DataError("zip: the archive does not hold two entries");
  iv_ = Extract(zip, "iv", "【ivのストリームエラー】{0}");
  data_ = Extract(zip, "data", "【dataのストリームdataエラー】{0}");
}

std::string MasterArchive::Decipher(const std::string& key_base64) && {
  // Moving data_ out avoids a copy but uses the archive up, hence the && on the method.
  return Crypter::DecryptAES(std::move(data_), key_base64, iv_, false);
}

}  // namespace dovra
