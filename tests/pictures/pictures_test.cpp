// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// TPicture: each kind read from a file and written back, every error text, and the old picture
// kept whenever a load fails.
#include <QGuiApplication>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "pictures/tests/expect.h"
#include "pictures/tests/samples.h"
#include "runtime/file_errors.h"
#include "ui/drawing/picture.h"
#include "ui/private/picture_image.h"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and a load on the
// next line sees the whole file. The length is passed explicitly, so zero bytes inside a picture
// are written too.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Each test runs in a fresh folder of its own, which is also the current folder.
class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Taken before the change of folder below, because TearDown has to return there.
        old_ = fs::current_path();
        // The process id and the test's name keep runs that happen side by side out of each
        // other's files. A parameterised test has a slash in its name, as in
        // "ReadsWritesAndReadsBack/photo_jpg", so the folder can be nested and needs
        // create_directories.
        dir_ = fs::temp_directory_path() /
               ("pictures-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run whose process id has come round again may have left files here, and tests
        // such as AnEmptyPictureWritesNoFile depend on their absence.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // From here on the tests' relative names, and those handed to TPicture, resolve inside the
        // fresh folder.
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        // Leave the folder before deleting it: a process whose current folder is gone cannot ask
        // for it, and the next SetUp begins by doing so.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // The folder to return to, and this test's own folder as an absolute path, from which the
    // expected error texts are built.
    fs::path old_, dir_;
};

// The colour at a point, within a tolerance for lossy JPEG.
void ExpectColour(const TPicture& picture, int x, int y, QRgb want, int tolerance = 0)
{
    const QColor got = PictureImage(picture).pixelColor(x, y);
    // fromRgba keeps the alpha byte, whereas QColor's constructor from a QRgb drops it and makes
    // the colour opaque; the clear samples could not be checked that way.
    const QColor w = QColor::fromRgba(want);
    EXPECT_NEAR(got.red(), w.red(), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.green(), w.green(), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.blue(), w.blue(), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.alpha(), w.alpha(), tolerance) << "at " << x << "," << y;
}

// One case of the round trip. It is an aggregate, so the list of cases below depends on the order
// of these fields.
struct RoundTrip {
    const char* file;
    // A function rather than the bytes, so that the sample is made when its test runs and not
    // while the cases are being registered.
    std::string (*make)();
    TGraphicKind kind;
    int width, height;
    struct Sample {
        int x, y;
        QRgb colour;
    };
    // Points to check with the colour expected there, before and after the picture is written.
    std::vector<Sample> samples;
    // The greatest difference allowed in a colour channel: 12 for the JPEG cases, 0 for the
    // others, which must match exactly.
    int tolerance;
};

// A case is named by its file, in the test's name too (not by the bytes of the structure).
void PrintTo(const RoundTrip& c, std::ostream* out)
{
    *out << c.file;
}

// PictureTest is a plain fixture, so the parameter comes in through WithParamInterface instead of
// TestWithParam.
class PictureRoundTrip : public PictureTest, public ::testing::WithParamInterface<RoundTrip> {};

// Read, check, write under a new name, read back, check again.
TEST_P(PictureRoundTrip, ReadsWritesAndReadsBack)
{
    const RoundTrip& c = GetParam();
    WriteFile(c.file, c.make());
    // Kept with its dot and its case, so "PHOTO.JPEG" is written as "again.JPEG" and the
    // upper-case ending is put to the test on the second load too.
    const std::string ext = fs::path(c.file).extension().string();
    TPicture picture;
    picture.LoadFromFile(c.file);
    // The first pass checks the picture as read from the original, the second as read from
    // "again". Both passes end by saving and loading, so the file compared after the loop has been
    // written from a picture that was itself read back.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as read" : "read back");
        EXPECT_EQ(picture.Kind(), c.kind);
        EXPECT_EQ(picture.Width(), c.width);
        EXPECT_EQ(picture.Height(), c.height);
        for (const auto& s : c.samples)
            ExpectColour(picture, s.x, s.y, s.colour, c.tolerance);
        picture.SaveToFile("again" + ext);
        picture.LoadFromFile("again" + ext);
    }
    // Every kind is written back exactly as read: a JPEG is not encoded again.
    EXPECT_EQ(ReadFile("again" + ext), ReadFile(c.file));
}

// The JPEG is sampled 8 pixels in from its edges, inside the areas of one colour, because
// compression blurs borders; the bitmap is sampled at its very corners, such as (29, 19) of 30 by
// 20. "PHOTO.JPEG" and "drawing.EMF" show that the case of an extension does not matter.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PictureRoundTrip,
    ::testing::Values(RoundTrip{"photo.jpg",
                                SampleJpeg,
                                TGraphicKind::Jpeg,
                                64,
                                48,
                                {{8, 8, kRed}, {56, 8, kGreen}, {8, 40, kBlue}, {56, 40, kWhite}},
                                12},
                      RoundTrip{
                          "PHOTO.JPEG", SampleJpeg, TGraphicKind::Jpeg, 64, 48, {{8, 8, kRed}}, 12},
                      RoundTrip{"quarters.bmp",
                                SampleBmp,
                                TGraphicKind::Bitmap,
                                30,
                                20,
                                {{0, 0, kRed}, {29, 0, kGreen}, {0, 19, kBlue}, {29, 19, kWhite}},
                                0},
                      RoundTrip{"icon.ico",
                                SampleIco,
                                TGraphicKind::Icon,
                                32,
                                32,
                                {{0, 0, kClear}, {1, 0, kRed}, {31, 0, kGreen}, {0, 31, kBlue}},
                                0},
                      RoundTrip{"drawing.wmf",
                                SampleWmf,
                                TGraphicKind::Metafile,
                                96,
                                48,
                                {{24, 24, kRed}, {72, 24, kBlue}, {95, 1, kClear}},
                                0},
                      RoundTrip{"drawing.EMF",
                                SampleEmf,
                                TGraphicKind::Metafile,
                                100,
                                60,
                                {{25, 30, kGreen}, {95, 5, kBlue}, {55, 55, kClear}},
                                0}),
    [](const auto& info) {
        // GoogleTest takes letters, digits and underscores in a test name, so "photo.jpg" becomes
        // "photo_jpg". The names must also stay distinct after the change.
        std::string name = info.param.file;
        for (char& c : name)
            if (c == '.')
                c = '_';
        return name;
    });

TEST_F(PictureTest, KeepsItsOwnKindWhateverTheNameSays)
{
    // The bytes must come back unchanged under the ".jpg" name: saving follows the kind that was
    // loaded and does not convert to suit the extension.
    WriteFile("a.bmp", SampleBmp());
    TPicture picture;
    picture.LoadFromFile("a.bmp");
    picture.SaveToFile("b.jpg");
    EXPECT_EQ(ReadFile("b.jpg"), SampleBmp());
    // and a JPEG saved as ".bmp" is JPEG data
    WriteFile("c.jpg", SampleJpeg());
    // The same object is loaded again, so the bitmap it held must give way entirely. The two bytes
    // expected at the start of the saved file, FF D8, are the marker that opens JPEG data.
    picture.LoadFromFile("c.jpg");
    picture.SaveToFile("d.bmp");
    EXPECT_EQ(ReadFile("d.bmp").substr(0, 2), "\xFF\xD8");
}

TEST_F(PictureTest, AnEmptyPictureWritesNoFile)
{
    TPicture picture;
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    // Saving with nothing loaded is no error: the call returns without throwing and leaves no file
    // behind.
    picture.SaveToFile("nothing.jpg");
    EXPECT_FALSE(fs::exists("nothing.jpg"));
}

TEST_F(PictureTest, ReplacesAnExistingFile)
{
    // Far longer than a 30 by 20 bitmap, so a save that wrote over the start without cutting the
    // file short would leave a tail of 'x' and fail the comparison.
    WriteFile("old.bmp", std::string(100000, 'x'));
    WriteFile("a.bmp", SampleBmp());
    TPicture picture;
    picture.LoadFromFile("a.bmp");
    picture.SaveToFile("old.bmp");
    EXPECT_EQ(ReadFile("old.bmp"), SampleBmp());
}

TEST_F(PictureTest, BackslashSeparatesFolders)
{
    fs::create_directory("Pics");
    WriteFile("Pics/img01.jpg", SampleJpeg());
    TPicture picture;
    // On a POSIX system a backslash is an ordinary character in a file name. Unless it were turned
    // into a slash, this would look for one oddly named file in the current folder.
    picture.LoadFromFile("Pics\\img01.jpg");
    EXPECT_EQ(picture.Width(), 64);
}

TEST_F(PictureTest, RunsOnChangeOnlyWhenThePictureChanges)
{
    WriteFile("a.bmp", SampleBmp());
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    picture.LoadFromFile("a.bmp");
    // One load counts as one change, even though it both drops the old contents and brings in new
    // ones.
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(picture.LoadFromFile("missing.bmp"), EFOpenError);
    EXPECT_EQ(changes, 1);
}

TEST(PictureData, BuiltInPicturesLoadByTheirExtension)
{
    // Held in a variable of its own because the picture data below points into its buffer.
    const std::string bmp = SampleBmp();
    TPicture picture;
    picture.LoadFromData({reinterpret_cast<const unsigned char*>(bmp.data()), bmp.size(), "bmp"});
    EXPECT_EQ(picture.Kind(), TGraphicKind::Bitmap);
    EXPECT_EQ(picture.Width(), 30);
    // The extension is given without a dot, which the message adds. Null data of length 0 does no
    // harm here, since the extension is refused; the width checked afterwards is still that of the
    // bitmap.
    ExpectError<EInvalidGraphic>(
        [&] {
            picture.LoadFromData({nullptr, 0, "gif"});
        },
        "Unknown picture file extension (.gif)");
    EXPECT_EQ(picture.Width(), 30);
}

// A good picture is loaded first; every failing load must leave it as it was.
class FailedLoad : public PictureTest {
  protected:
    void SetUp() override
    {
        // The base goes first: it makes the fresh folder and enters it, so that good.ico is
        // written there.
        PictureTest::SetUp();
        WriteFile("good.ico", SampleIco());
        picture_.LoadFromFile("good.ico");
    }
    void ExpectKept()
    {
        // The icon's kind and width differ from those of the other samples, and the pixel at (1,
        // 0) is red while (0, 0) is clear, so neither an emptied nor a replaced picture would
        // pass.
        EXPECT_EQ(picture_.Kind(), TGraphicKind::Icon);
        EXPECT_EQ(picture_.Width(), 32);
        ExpectColour(picture_, 1, 0, kRed);
    }
    TPicture picture_;
};

TEST_F(FailedLoad, UnknownExtensions)
{
    // The contents are a good bitmap, so the name alone is the reason for the refusal.
    WriteFile("a.png", SampleBmp());
    // The extension is what follows the last dot of the last path component: "dotted.folder/name"
    // has none, and "a.jpg.txt" has ".txt". The message repeats it in the case it was given.
    for (auto [name, error] : std::vector<std::pair<std::string, std::string>>{
             {"a.png", "Unknown picture file extension (.png)"},
             {"missing.GIF", "Unknown picture file extension (.GIF)"}, // before any opening
             {"noextension", "Unknown picture file extension (.)"},
             {"dotted.folder/name", "Unknown picture file extension (.)"},
             {"a.jpg.txt", "Unknown picture file extension (.txt)"},
         }) {
        ExpectError<EInvalidGraphic>([&] { picture_.LoadFromFile(name); }, error);
        ExpectKept();
    }
}

TEST_F(FailedLoad, FilesThatCannotBeOpened)
{
    const std::string here = dir_.string();
    // A folder with a known extension gets past the check of the name and fails at the opening, as
    // the last case expects.
    fs::create_directory("folder.jpg");
    // The messages show the full path after tidying. "/./sub/../missing.bmp" becomes
    // "/missing.bmp" although no folder "sub" exists, so the tidying works on the text and not on
    // the disk.
    for (auto [name, error] : std::vector<std::pair<std::string, std::string>>{
             {"missing.jpg",
              "Cannot open file \"" + here + "/missing.jpg\". No such file or directory"},
             {"Pics\\img01.jpg",
              "Cannot open file \"" + here + "/Pics/img01.jpg\". No such file or directory"},
             {here + "/./sub/../missing.bmp",
              "Cannot open file \"" + here + "/missing.bmp\". No such file or directory"},
             {"folder.jpg", "Cannot open file \"" + here + "/folder.jpg\". Is a directory"},
         }) {
        ExpectError<EFOpenError>([&] { picture_.LoadFromFile(name); }, error);
        ExpectKept();
    }
}

TEST_F(FailedLoad, UnreadableFile)
{
    // Permission bits do not hold root back, so the load would succeed and the expected error
    // would not come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    WriteFile("locked.bmp", SampleBmp());
    // TearDown can still delete the file, since that takes rights on the folder and not on the
    // file.
    fs::permissions("locked.bmp", fs::perms::none);
    ExpectError<EFOpenError>([&] { picture_.LoadFromFile("locked.bmp"); },
                             "Cannot open file \"" + (dir_ / "locked.bmp").string() +
                                 "\". Permission denied");
    ExpectKept();
}

TEST_F(FailedLoad, EveryKeptBrokenFileGivesItsError)
{
    const fs::path folder = fs::path(PICTURES_SOURCE_DIR) / "malformed";
    std::ifstream expected(folder / "expected.txt");
    std::string line;
    int files = 0;
    while (std::getline(expected, line)) {
        // A line reads "name|error" and is split at its first bar, so the error text may hold a
        // bar but the file name may not.
        const std::size_t bar = line.find('|');
        const std::string name = line.substr(0, bar), error = line.substr(bar + 1);
        SCOPED_TRACE(name);
        fs::copy_file(folder / name, name);
        // The error is EInvalidGraphic and not EFOpenError: these files open, and it is their
        // contents that fail.
        ExpectError<EInvalidGraphic>([&] { picture_.LoadFromFile(name); }, error);
        ExpectKept();
        ++files;
    }
    // If the list is missing the loop runs no times, and without this count the test would pass
    // having checked nothing.
    EXPECT_GT(files, 0) << "no list of broken files in " << folder;
}

TEST_F(PictureTest, FilesThatCannotBeCreated)
{
    WriteFile("a.bmp", SampleBmp());
    fs::create_directory("folder.bmp");
    TPicture picture;
    picture.LoadFromFile("a.bmp");
    const std::string here = dir_.string();
    // Missing parent folders are reported, not created.
    ExpectError<EFCreateError>([&] { picture.SaveToFile("no/such/folder.bmp"); },
                               "Cannot create file \"" + here +
                                   "/no/such/folder.bmp\". No such file or directory");
    ExpectError<EFCreateError>([&] { picture.SaveToFile("folder.bmp"); },
                               "Cannot create file \"" + here + "/folder.bmp\". Is a directory");
    // The file the picture came from is untouched by the failed saves.
    EXPECT_EQ(ReadFile("a.bmp"), SampleBmp());
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is made, because Qt chooses its platform plugin
    // there. With "offscreen" the tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made before the tests run and destroyed after the last of them, so that the pictures are
    // drawn while Qt's graphics are up.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
