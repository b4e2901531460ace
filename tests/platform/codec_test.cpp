/*
 * Checks the ciphers, digests, text encodings, unpacking and zip reading against independent
 * sources: the openssl command, published digests, zlib and libzip. Two helpers make packed input
 * with those libraries, and the tests then read it whole, cut short, altered or under a size
 * limit. Refused input is expected to throw DataError, so a caller has one type to catch for it.
 */
#include <gmock/gmock.h>
#include <zip.h>
#include <zlib.h>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/temp_folder.h"
#include "platform/zip_reader.h"

namespace dovra::platform {
namespace {

constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

std::string Deflate(const std::string& bytes) {
  // Room for the worst case; compress then lowers size to what it wrote.
  uLongf size = compressBound(bytes.size());
  std::string wrapped(size, '\0');
  compress(reinterpret_cast<Bytef*>(wrapped.data()), &size,
           reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  // Drops two bytes in front and four at the end, so the length is six less than size.
  return wrapped.substr(2, size - 6);  // without zlib's header and checksum
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  const TempFolder folder;
  zip_t* archive = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // With 0 as its last argument the source neither copies nor frees the bytes, so the entries
    // must stay alive until the archive is closed.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0),
                 0);
  }
  // libzip writes the file here, so it can't be read any earlier.
  zip_close(archive);
  return ReadFile(folder / "zip");
}

TEST(Aes, AgreesWithTheOpensslCommand) {
  const TempFolder folder;
  // The padding fills the last block of 16 bytes. The first text is exactly 16 long; the second
  // has six characters of three bytes, and 18 + 14 = 32.
  for (const auto& [plain, padding] :
       {std::pair<std::string, int>{"sixteen letters!", 0}, {"魔界のごはん", 14}}) {
    const std::string padded = plain + std::string(padding, '\0');
    WriteFile(folder / "plain", padded);
    // With -nopad the command adds no padding of its own, and the zeros written to the file stand
    // as they are.
    const std::string command =
        Format("openssl aes-128-cbc -nopad -K {0} -iv {1} -in '{2}/plain' -out '{2}/cipher'",
               ToHex(kKey), ToHex(kIv), folder.path());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string cipher = ReadFile(folder / "cipher");
    EXPECT_EQ(EncryptAes(plain, kKey, kIv), cipher);
    // Decryption does not strip the zeros, so the result equals the padded text and not the plain
    // one.
    EXPECT_EQ(DecryptAes(cipher, kKey, kIv), padded);
  }
}

TEST(Aes, RefusesWrongSizes) {
  EXPECT_THROW(EncryptAes("a", kKey.substr(1), kIv), DataError);
  EXPECT_THROW(EncryptAes("a", kKey, ""), DataError);
  EXPECT_THROW(DecryptAes("not a block", kKey, kIv), DataError);
  // No bytes at all are a whole number of blocks, hence not an error.
  EXPECT_EQ(DecryptAes("", kKey, kIv), "");
}

TEST(Digests, MatchThePublishedValues) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
}

TEST(Base64, GoesBothWaysAndRefusesOtherTexts) {
  // The last case gives both + and / and ends in a zero byte, so its length is passed explicitly.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {{"\xFB\xFF\0", 3}, "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text + "\r\n"), bytes);
  }
  // Too little padding, too much, nothing else, data after it, and characters from outside the
  // alphabet.
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm8*", "Zm9v----", "あa"}) {
    EXPECT_THROW(FromBase64(text), DataError) << text;
  }
}

TEST(Guid, IsRandomAndWellFormed) {
  EXPECT_THAT(
      NewGuid(),
      testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

TEST(Inflate, IgnoresPaddingAndRefusesBrokenDataAndBombs) {
  // Equal letters pack very small, which makes this a bomb in miniature: the limit given to
  // Inflate, and not the packed size, has to stop it.
  const std::string plain(200'000, 'a');
  const std::string packed = Deflate(plain);
  EXPECT_EQ(Inflate(packed + std::string(9, '\0'), plain.size()), plain);
  // The limit is inclusive: 200,000 passes above and 199,999 throws.
  EXPECT_THROW(Inflate(packed, plain.size() - 1), DataError);
  EXPECT_THROW(Inflate(packed.substr(0, packed.size() / 2)), DataError);
  EXPECT_THROW(Inflate("\xFF\xFF"), DataError);
  EXPECT_THROW(Inflate(""), DataError);
}

TEST(ZipReader, ReadsEntriesByNameFromMemoryOrAFile) {
  // An empty entry reads as "", while a name that is absent throws, so the two can be told apart.
  const std::string bytes = Zip({{"iv", ""}, {"data", std::string(5000, 'd')}});
  const TempFolder folder;
  WriteFile(folder / "a.zip", bytes);
  const ZipReader in_memory(bytes);
  const ZipReader in_file(ZipReader::File{folder / "a.zip"});
  // What was opened is read still, whatever becomes of the path.
  WriteFile(folder / "a.zip", Zip({{"iv", "other"}}));
  RemoveFile(folder / "a.zip");
  for (const ZipReader* zip : {&in_memory, &in_file}) {
    EXPECT_THAT(zip->names(), testing::ElementsAre("iv", "data"));
    EXPECT_EQ(zip->Read("iv"), "");
    EXPECT_EQ(zip->Read("data"), std::string(5000, 'd'));
    EXPECT_FALSE(zip->Contains("key"));
    EXPECT_THROW(zip->Read("key"), DataError);
  }
  // The checksum covers the whole archive as it was when opened, not the one written over it
  // later.
  EXPECT_EQ(in_file.crc(), Crc32(bytes));
  EXPECT_EQ(in_file.bytes_in_memory(), 0);
}

TEST(ZipReader, RefusesDamageAndBombs) {
  const std::string bytes = Zip({{"a", std::string(5000, 'a')}, {"b", std::string(5000, 'b')}});
  EXPECT_THROW(ZipReader{""}, DataError);
  // The archive's closing record takes 22 bytes, so a cut of 30 removes it and the directory can't
  // be located.
  EXPECT_THROW(ZipReader{bytes.substr(0, bytes.size() - 30)}, DataError);
  // The limit counts all entries together: each unpacks to 5,000 bytes, so 9,999 is one too few.
  EXPECT_THROW(ZipReader(bytes, 9999), DataError);
  const TempFolder folder;
  WriteFile(folder / "empty.zip", "");
  WriteFile(folder / "cut.zip", bytes.substr(0, bytes.size() - 30));
  for (const char* name : {"empty.zip", "cut.zip", "missing.zip"}) {
    EXPECT_THROW(ZipReader(ZipReader::File{folder / name}), DataError) << name;
  }

  // The first entry's record in the directory has its CRC at 16 and its size at 24.
  const size_t record = bytes.find("PK\1\2");
  // Offset 25 is the second byte of the size: 5,000 is 0x1388, stored as 88 13, and without the 13
  // the entry claims 136 bytes.
  for (const size_t offset : {16, 25}) {
    std::string damaged = bytes;
    damaged[record + offset] = 0;
    // Opening and reading share one expression, so either of them may be the one to refuse.
    EXPECT_THROW(ZipReader(damaged).Read("a"), DataError) << offset;
  }
}

}  // namespace
}  // namespace dovra::platform
