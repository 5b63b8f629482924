// TPicture and its readers: each kind read from a file and written back, every error text, and
// the old picture kept whenever a load fails.
#include <QGuiApplication>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "runtime/file_errors.h"
#include "tests/pictures/samples.h"
#include "ui/picture.h"
#include "ui/picture_image.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Each test runs in a fresh folder of its own, which is also the current folder.
class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("pictures-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path old_, dir_;
};

// Expects the error of type E with exactly this message.
template <class E, class F> void ExpectError(F f, const std::string& message)
{
    try {
        f();
        ADD_FAILURE() << "no error; expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.Message, message);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "another error: " << e.what() << "; expected: " << message;
    }
}

// The colour at a point, within a tolerance for lossy JPEG.
void ExpectColour(const TPicture& picture, int x, int y, QRgb want, int tolerance = 0)
{
    const QColor got = PictureImage(picture).pixelColor(x, y);
    const QColor w = QColor::fromRgba(want);
    EXPECT_NEAR(got.red(), w.red(), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.green(), w.green(), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.blue(), w.blue(), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.alpha(), w.alpha(), tolerance) << "at " << x << "," << y;
}

const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255),
           kWhite = qRgb(255, 255, 255), kClear = qRgba(0, 0, 0, 0);

struct RoundTrip {
    const char* file;
    std::string (*make)();
    TGraphicKind kind;
    int width, height;
    struct Sample {
        int x, y;
        QRgb colour;
    };
    std::vector<Sample> samples;
    int tolerance;
};

// A case is named by its file, in the test's name too (not by the bytes of the structure).
void PrintTo(const RoundTrip& c, std::ostream* out)
{
    *out << c.file;
}

class PictureRoundTrip : public PictureTest, public ::testing::WithParamInterface<RoundTrip> {};

// Read, check, write under a new name, read back, check again.
TEST_P(PictureRoundTrip, ReadsWritesAndReadsBack)
{
    const RoundTrip& c = GetParam();
    WriteFile(c.file, c.make());
    const std::string ext = fs::path(c.file).extension().string();
    TPicture picture;
    picture.LoadFromFile(c.file);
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
        std::string name = info.param.file;
        for (char& c : name)
            if (c == '.')
                c = '_';
        return name;
    });

TEST(BitmapReader, ReadsEveryDepthAndLayout)
{
    for (const BitmapVariant& v : BitmapVariants()) {
        SCOPED_TRACE(v.name);
        QImage image;
        EXPECT_NO_THROW(image = DecodeBmp(reinterpret_cast<const unsigned char*>(v.bytes.data()),
                                          v.bytes.size()));
        ASSERT_EQ(image.size(), QSize(2, 2));
        EXPECT_EQ(image.pixel(0, 0), kRed);
        EXPECT_EQ(image.pixel(1, 0), kGreen);
        EXPECT_EQ(image.pixel(0, 1), kBlue);
        EXPECT_EQ(image.pixel(1, 1), kWhite);
    }
    // one bit: red and green, a palette of two
    const std::string one = MakeBmp(
        {.bpp = 1, .palette = {0xFF0000, 0x00FF00}, .pixels = PackRows({{0, 1}, {1, 0}}, 1)});
    const QImage image = DecodeBmp(reinterpret_cast<const unsigned char*>(one.data()), one.size());
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_EQ(image.pixel(1, 0), kGreen);
    EXPECT_EQ(image.pixel(0, 1), kGreen);
}

TEST_F(PictureTest, KeepsItsOwnKindWhateverTheNameSays)
{
    WriteFile("a.bmp", SampleBmp());
    TPicture picture;
    picture.LoadFromFile("a.bmp");
    picture.SaveToFile("b.jpg");
    EXPECT_EQ(ReadFile("b.jpg"), SampleBmp());
    // and a JPEG saved as ".bmp" is JPEG data
    WriteFile("c.jpg", SampleJpeg());
    picture.LoadFromFile("c.jpg");
    picture.SaveToFile("d.bmp");
    EXPECT_EQ(ReadFile("d.bmp").substr(0, 2), "\xFF\xD8");
}

TEST_F(PictureTest, AnEmptyPictureWritesNoFile)
{
    TPicture picture;
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    picture.SaveToFile("nothing.jpg");
    EXPECT_FALSE(fs::exists("nothing.jpg"));
}

TEST_F(PictureTest, ReplacesAnExistingFile)
{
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
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(picture.LoadFromFile("missing.bmp"), EFOpenError);
    EXPECT_EQ(changes, 1);
}

TEST(PictureData, BuiltInPicturesLoadByTheirExtension)
{
    const std::string bmp = SampleBmp();
    TPicture picture;
    picture.LoadFromData({reinterpret_cast<const unsigned char*>(bmp.data()), bmp.size(), "bmp"});
    EXPECT_EQ(picture.Kind(), TGraphicKind::Bitmap);
    EXPECT_EQ(picture.Width(), 30);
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
        PictureTest::SetUp();
        WriteFile("good.ico", SampleIco());
        picture_.LoadFromFile("good.ico");
    }
    void ExpectKept()
    {
        EXPECT_EQ(picture_.Kind(), TGraphicKind::Icon);
        EXPECT_EQ(picture_.Width(), 32);
        ExpectColour(picture_, 1, 0, kRed);
    }
    TPicture picture_;
};

TEST_F(FailedLoad, UnknownExtensions)
{
    WriteFile("a.png", SampleBmp());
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
    fs::create_directory("folder.jpg");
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
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    WriteFile("locked.bmp", SampleBmp());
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
        const std::size_t bar = line.find('|');
        const std::string name = line.substr(0, bar), error = line.substr(bar + 1);
        SCOPED_TRACE(name);
        fs::copy_file(folder / name, name);
        ExpectError<EInvalidGraphic>([&] { picture_.LoadFromFile(name); }, error);
        ExpectKept();
        ++files;
    }
    EXPECT_GT(files, 0) << "no list of broken files in " << folder;
}

TEST_F(FailedLoad, KeptBrokenFilesMatchTheirMaker)
{
    const fs::path folder = fs::path(PICTURES_SOURCE_DIR) / "malformed";
    for (const BrokenFile& file : BrokenFiles())
        EXPECT_EQ(ReadFile(folder / file.name), file.bytes)
            << file.name << " is out of date: run make_pictures_files";
}

TEST_F(PictureTest, FilesThatCannotBeCreated)
{
    WriteFile("a.bmp", SampleBmp());
    fs::create_directory("folder.bmp");
    TPicture picture;
    picture.LoadFromFile("a.bmp");
    const std::string here = dir_.string();
    ExpectError<EFCreateError>([&] { picture.SaveToFile("no/such/folder.bmp"); },
                               "Cannot create file \"" + here +
                                   "/no/such/folder.bmp\". No such file or directory");
    ExpectError<EFCreateError>([&] { picture.SaveToFile("folder.bmp"); },
                               "Cannot create file \"" + here + "/folder.bmp\". Is a directory");
    EXPECT_EQ(ReadFile("a.bmp"), SampleBmp());
}

TEST(JpegReader, ReadsProgressivePictures)
{
    const std::string jpeg = ProgressiveJpeg();
    const QImage image =
        DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_NEAR(qRed(image.pixel(2, 2)), 255, 12);
    EXPECT_NEAR(qBlue(image.pixel(2, 13)), 255, 12);
}

// Every scan is paid for in the blocks it passes over, counted as its header is read.
TEST(JpegReader, TakesScansUpToTheirBlocksAndRefusesTheNext)
{
    const std::string taken = ScanBombJpeg(kScanBombScansTaken);
    const QImage image =
        DecodeJpeg(reinterpret_cast<const unsigned char*>(taken.data()), taken.size());
    EXPECT_EQ(image.size(), QSize(kScanBombSide, kScanBombSide));
    const std::string refused = ScanBombJpeg(kScanBombScansTaken + 1);
    ExpectError<EJPEG>([&] {
        DecodeJpeg(reinterpret_cast<const unsigned char*>(refused.data()), refused.size());
    }, JpegError(JERR_BAD_PROGRESSION));
}

// Each metafile drawing is paid for before it is drawn; a file that would draw more than its
// budget, or hold more records than are taken, is refused, whatever follows.
TEST(MetafileReader, DrawsWithinItsWorkAndRefusesPastIt)
{
    const struct {
        const char* kind;
        QImage (*decode)(const unsigned char*, std::size_t);
        std::string (*ellipses)(int);
        std::string (*records)(std::int64_t);
    } kinds[] = {{"wmf", DecodeWmf, EllipsesWmf, ManyRecordsWmf},
                 {"emf", DecodeEmf, EllipsesEmf, ManyRecordsEmf}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        auto decode = [&](const std::string& bytes) {
            return k.decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        };
        const QImage image = decode(k.ellipses(kMetafileWorkPerPixel - 1));
        EXPECT_EQ(image.size(), QSize(kBombSide, kBombSide));
        EXPECT_EQ(image.pixel(kBombSide / 2, kBombSide / 2), kRed);
        for (int ellipses : {kEllipseBomb, 10000}) {
            const std::string bomb = k.ellipses(ellipses);
            ExpectError<EInvalidGraphic>([&] { decode(bomb); }, kMetafileNotValid);
        }
        EXPECT_NO_THROW(decode(k.records(kMaxMetafileRecords)));
        const std::string refused = k.records(kMaxMetafileRecords + 1);
        ExpectError<EInvalidGraphic>([&] { decode(refused); }, kMetafileNotValid);
    }
}

// The budget leaves room for detailed drawings: a 1000 x 1000 picture ruled with 2,000 thin
// lines from edge to edge, under a disc of 10,000 points.
TEST(MetafileReader, TakesADetailedDrawing)
{
    WmfWriter w;
    for (int i = 0; i < 1000; ++i) {
        w.Record(0x0214, {i, 0}), w.Record(0x0213, {i, 999}); // a row
        w.Record(0x0214, {0, i}), w.Record(0x0213, {999, i}); // a column
    }
    w.Record(0x02FC, {0, 0x00FF, 0, 0}); // red solid brush, object 0
    w.Record(0x012D, {0});
    std::vector<std::int32_t> disc = {10000};
    for (int k = 0; k < 10000; ++k) {
        const double a = 2 * M_PI * k / 10000;
        disc.push_back(int(500 + 400 * std::cos(a))), disc.push_back(int(500 + 400 * std::sin(a)));
    }
    w.Record(0x0324, disc);
    const std::string drawing = w.File(true, 1000, 1000, 96);
    const QImage image =
        DecodeWmf(reinterpret_cast<const unsigned char*>(drawing.data()), drawing.size());
    ASSERT_EQ(image.size(), QSize(1000, 1000));
    EXPECT_EQ(image.pixel(500, 500), kRed);
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
