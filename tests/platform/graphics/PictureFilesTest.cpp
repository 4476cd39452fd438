// Every picture saver and loader under bad targets and sources, and pictures that declare more
// than their data can hold.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

#include "platform/graphics/Apng.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/Png.h"
#include "platform/graphics/TPicture.h"
#include "platform/rtl/FileIO.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FileCases.h"

namespace {

// One way of writing a picture to a file. Reducing each to a function of the path lets the tests
// run all of them through the same cases; Name appears in the failure trace.
struct TSaver {
  const char* Name;
  std::function<void(const std::string&)> Save;
};

// A saver added here is covered by both save tests. Each writes a picture of 3 x 2 pixels.
std::vector<TSaver> PictureSavers() {
  return {
      {"TBitmap::SaveToFile", [](const std::string& f) { TBitmap(3, 2).SaveToFile(f); }},
      {"TPicture::SaveToFile",
       [](const std::string& f) {
         TPicture p;
         p.Bitmap()->SetSize(3, 2);
         p.SaveToFile(f);
       }},
      {"SavePng", [](const std::string& f) { SavePng(TBitmap(3, 2), f); }},
      {"TApngWriter::Save",
       [](const std::string& f) {
         TApngWriter w;
         w.AddFrame(backend::Image(3, 2).View(), 10);
         w.Save(f);
       }},
  };
}

// One way of reading a picture file into a bitmap that the caller already holds, so a test can
// check what a failed load leaves in it.
struct TLoader {
  const char* Name;
  std::function<void(TBitmap&, const std::string&)> Load;
};

std::vector<TLoader> PictureLoaders() {
  return {
      {"TBitmap::LoadFromFile", [](TBitmap& b, const std::string& f) { b.LoadFromFile(f); }},
      {"TPicture::LoadFromFile",
       [](TBitmap& b, const std::string& f) {
         // Loads into a separate picture and assigns only afterwards, so an exception from the
         // load leaves b untouched.
         TPicture p;
         p.LoadFromFile(f);
         b.Assign(p.Bitmap());
       }},
      {"LoadPng", [](TBitmap& b, const std::string& f) { LoadPng(b, f); }},
  };
}

// Appends the highest byte first, the order PNG uses: 32768 becomes 0, 0, 128, 0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// Writes length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, which is why the two are joined first. For the empty IEND chunk the length
// is 0 and the checksum covers just the four type letters.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, std::vector<std::uint8_t> data) {
  PutU32(out, std::uint32_t(data.size()));
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutU32(out, std::uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
}

// A PNG file that declares Width x Height (8-bit RGB) and holds a few bytes of image data.
std::vector<std::uint8_t> PngDeclaring(std::uint32_t Width, std::uint32_t Height) {
  std::vector<std::uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10};
  std::vector<std::uint8_t> header;
  PutU32(header, Width);
  PutU32(header, Height);
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutChunk(png, "IHDR", header);
  // The image data is the same nine bytes whatever size the header declares, so only the header
  // makes the picture large.
  PutChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

TEST(PictureFiles, RefusedSavesTouchNothing) {
  for (const TSaver& saver : PictureSavers()) {
    for (const TBadFile& c : BadSaveTargets()) {
      SCOPED_TRACE(std::string(saver.Name) + ", " + c.Case);
      // Each case gets its own folder because Make may put things into it. The listing is taken
      // after Make, so a difference can come only from the save.
      TScratchFolder scratch;
      const std::string name = c.Make(scratch);
      const auto before = scratch.Listing();
      EXPECT_THROW_MESSAGE(saver.Save(name), EFCreateError, CreateError(name, c.Reason));
      EXPECT_EQ(scratch.Listing(), before);
    }
  }
}

// A save that cannot be written whole (here past the file size limit) leaves the old file as it
// was; one that can keeps the old file's mode. Neither leaves a temporary file.
TEST(PictureFiles, SavesReplaceTheOldFileOnlyWhenTheNewOneIsWhole) {
  for (const TSaver& saver : PictureSavers()) {
    SCOPED_TRACE(saver.Name);
    TScratchFolder scratch;
    const std::string name = scratch.Path("picture");
    TScratchFolder::Write(name, "old picture");
    ::chmod(name.c_str(), 0604);
    const auto before = scratch.Listing();
    {
      // The limit must end with this block, since the same saver has to succeed right after it. 20
      // bytes is less than any of these pictures needs.
      TFileSizeLimit limit(20);
      EXPECT_THROW_MESSAGE(saver.Save(name), EFCreateError,
                           CreateError(name, std::strerror(EFBIG)));
    }
    EXPECT_EQ(scratch.Listing(), before);
    saver.Save(name);
    struct stat st {};
    // ASSERT, because the mode checked next means nothing if stat failed.
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    // 0604 is a mode that new files do not normally get, so finding it shows that it was taken
    // over from the old file.
    EXPECT_EQ(st.st_mode & 0777, 0604u) << "the mode is kept";
    EXPECT_EQ(scratch.Listing().size(), 1u) << "no temporary file is left";
  }
}

TEST(PictureFiles, RefusedLoadsNameTheFileAndLeaveThePictureAsItWas) {
  for (const TLoader& loader : PictureLoaders()) {
    for (const TBadFile& c : BadLoadSources()) {
      SCOPED_TRACE(std::string(loader.Name) + ", " + c.Case);
      TScratchFolder scratch;
      const std::string name = c.Make(scratch);
      TBitmap bitmap(3, 2);
      EXPECT_THROW_MESSAGE(loader.Load(bitmap, name), EFOpenError, OpenError(name, c.Reason));
      // The bitmap was 3 x 2 before the refused load and must not have been cleared or resized.
      EXPECT_EQ(bitmap.Width(), 3);
    }
    SCOPED_TRACE(loader.Name);
    TScratchFolder scratch;
    // One byte over the limit, the smallest size that must be refused. The file is sparse, so it
    // takes up hardly any disk space.
    const std::string huge = SparseFile(scratch, "huge", kMaxPictureFileBytes + 1);
    TBitmap bitmap;
    EXPECT_THROW_MESSAGE(loader.Load(bitmap, huge), EFOpenError,
                         OpenError(huge, "file too large (the limit is 256 MiB)"));
  }
}

// Small files that declare large pictures are refused before anything is allocated.
TEST(PictureFiles, DeclaredSizesAreBoundedByTheLimitAndByTheData) {
  struct Case {
    const char* Name;
    std::vector<std::uint8_t> Data;
    std::string Message;
  };
  // The first two cases break the limit per side, the second by a single pixel. The third is
  // exactly at the limit and passes it, but 16384 x 16384 pixels of 3 bytes need 805,306,368
  // bytes, far more than the data can unpack to. The first case lacks data as well, yet expects
  // the size message, so the limit has to be checked first.
  const std::vector<Case> cases = {
      {"PNG of 32768 x 32768 in 74 bytes", PngDeclaring(32768, 32768),
       "case: image too large (32768 x 32768, at most 16384 pixels a side)"},
      {"PNG of 16385 x 1", PngDeclaring(16385, 1),
       "case: image too large (16385 x 1, at most 16384 pixels a side)"},
      {"PNG of 16384 x 16384 in 74 bytes", PngDeclaring(16384, 16384),
       "case: image data too short for 16384 x 16384 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap bitmap(3, 2);
    // The last argument names the source and becomes the start of the message, where a load from
    // disk would need a file name.
    EXPECT_THROW_MESSAGE(LoadPngFromBytes(bitmap, c.Data, "case"), EInvalidGraphic, c.Message);
    EXPECT_EQ(bitmap.Width(), 3);
  }
}
