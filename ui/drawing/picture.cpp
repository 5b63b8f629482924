// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/drawing/picture.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "pictures/codecs.h"
#include "runtime/cp1256.h"
#include "runtime/file_errors.h"
#include "runtime/textops.h"
#include "ui/private/picture_image.h"

namespace {

// No picture file is this large; the cap keeps a device file from being read for ever.
constexpr std::size_t kMaxPictureFile = 256u * 1024 * 1024;

// A file name as the system takes it: UTF-8, with the backslash as a folder separator too.
std::filesystem::path SystemPath(const Text& fileName)
{
    std::string utf8 = Utf8FromCp1256(fileName);
    for (char& c : utf8)
        if (c == '\\')
            c = '/';
    return std::filesystem::path(utf8);
}

// The full name for an error message, in the code page ("?" for what it cannot hold).
Text FullName(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    const std::string utf8 = (ec ? path : full.lexically_normal()).string();
    Text out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto step = cp1256_detail::DecodeUtf8(utf8, i);
        const int b = step.size ? UnicodeToCp1256(step.code) : -1;
        out.push_back(b < 0 ? '?' : char(b));
        i += step.size ? step.size : 1;
    }
    return out;
}

// The system's reason, without the trailing full stops and spaces some texts carry.
Text Reason(int error)
{
    Text reason = std::strerror(error);
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ' ||
                               reason.back() == '\n' || reason.back() == '\r'))
        reason.pop_back();
    return reason;
}

[[noreturn]] void CannotOpen(const std::filesystem::path& path, int error)
{
    throw EFOpenError("Cannot open file \"" + FullName(path) + "\". " + Reason(error));
}

[[noreturn]] void CannotCreate(const std::filesystem::path& path, int error)
{
    throw EFCreateError("Cannot create file \"" + FullName(path) + "\". " + Reason(error));
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    // Not blocking: a named pipe must not hold the window while it waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        CannotOpen(path, errno);
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    else if (std::uint64_t(info.st_size) > kMaxPictureFile)
        error = EFBIG;
    std::string bytes;
    if (error == 0) {
        bytes.resize(std::size_t(info.st_size));
        std::size_t got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (bytes.size() >= kMaxPictureFile) // it grew while we read it
                    break;
                bytes.resize(std::min(kMaxPictureFile, bytes.size() + 65536));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = errno;
                break;
            }
            if (n == 0)
                break;
            got += std::size_t(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    if (error != 0)
        CannotOpen(path, error);
    return bytes;
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        CannotCreate(path, errno);
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            break;
        }
        done += std::size_t(n);
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        CannotCreate(path, error);
}

// The extension of the last part of a name, without its dot; empty when it has none.
std::string ExtensionOf(const Text& fileName)
{
    const std::size_t cut = fileName.find_last_of("/\\.");
    if (cut == Text::npos || fileName[cut] != '.')
        return {};
    return fileName.substr(cut + 1);
}

TGraphicKind KindOf(const std::string& extension)
{
    const std::string e = LowerCase(extension);
    if (e == "jpg" || e == "jpeg")
        return TGraphicKind::Jpeg;
    if (e == "bmp")
        return TGraphicKind::Bitmap;
    if (e == "ico")
        return TGraphicKind::Icon;
    if (e == "wmf" || e == "emf")
        return TGraphicKind::Metafile;
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

} // namespace

std::shared_ptr<const TGraphic> DecodeGraphic(const std::string& extension, std::string bytes)
{
    auto graphic = std::make_shared<TGraphic>();
    graphic->kind = KindOf(extension);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (graphic->kind == TGraphicKind::Jpeg)
        graphic->image = DecodeJpeg(data, bytes.size());
    else if (graphic->kind == TGraphicKind::Bitmap)
        graphic->image = DecodeBmp(data, bytes.size());
    else if (graphic->kind == TGraphicKind::Icon)
        graphic->image = DecodeIco(data, bytes.size());
    else if (LowerCase(extension) == "wmf")
        graphic->image = DecodeWmf(data, bytes.size());
    else
        graphic->image = DecodeEmf(data, bytes.size());
    graphic->bytes = std::move(bytes);
    return graphic;
}

std::string EncodeGraphic(const TGraphic& graphic)
{
    // A graphic read from a file is written back as the bytes it was read from: a JPEG encoded
    // again would lose quality at every load and save.
    if (!graphic.bytes.empty())
        return graphic.bytes;
    switch (graphic.kind) {
    case TGraphicKind::None:
        return {};
    case TGraphicKind::Jpeg:
        return EncodeJpeg(graphic.image, 90);
    case TGraphicKind::Icon:
        return EncodeIco(graphic.image);
    case TGraphicKind::Bitmap:
    case TGraphicKind::Metafile:
        return EncodeBmp(graphic.image);
    }
    return {};
}

const TGraphic* GraphicOf(const TPicture& picture)
{
    return picture.graphic_.get();
}

void SetGraphic(TPicture& picture, std::shared_ptr<const TGraphic> graphic)
{
    picture.graphic_ = std::move(graphic);
    if (picture.OnChange)
        picture.OnChange();
}

const QImage& PictureImage(const TPicture& picture)
{
    static const QImage none;
    const TGraphic* graphic = GraphicOf(picture);
    return graphic ? graphic->image : none;
}

void AssignImage(TPicture& picture, const QImage& image)
{
    if (image.isNull()) {
        SetGraphic(picture, nullptr);
        return;
    }
    auto graphic = std::make_shared<TGraphic>();
    graphic->kind = TGraphicKind::Bitmap;
    graphic->image = image.convertToFormat(QImage::Format_RGB32);
    SetGraphic(picture, std::move(graphic));
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const Text& fileName)
{
    const std::string extension = ExtensionOf(fileName);
    KindOf(extension); // an unknown kind is reported before the file is opened
    const std::filesystem::path path = SystemPath(fileName);
    SetGraphic(*this, DecodeGraphic(extension, ReadWholeFile(path)));
}

void TPicture::SaveToFile(const Text& fileName)
{
    if (Empty())
        return;
    // The bytes are made in full before the file is touched.
    const std::string bytes = EncodeGraphic(*graphic_);
    WriteWholeFile(SystemPath(fileName), bytes);
}

void TPicture::LoadFromData(const TPictureData& data)
{
    std::string extension = data.extension ? data.extension : "";
    if (!extension.empty() && extension.front() == '.')
        extension.erase(0, 1);
    std::string bytes(reinterpret_cast<const char*>(data.bytes), data.bytes ? data.size : 0);
    SetGraphic(*this, DecodeGraphic(extension, std::move(bytes)));
}

void TPicture::Assign(const TPicture& other)
{
    SetGraphic(*this, other.graphic_);
}

void TPicture::Clear()
{
    SetGraphic(*this, nullptr);
}

bool TPicture::Empty() const
{
    return !graphic_ || graphic_->image.isNull();
}

Integer TPicture::Width() const
{
    return Empty() ? 0 : graphic_->image.width();
}

Integer TPicture::Height() const
{
    return Empty() ? 0 : graphic_->image.height();
}

TGraphicKind TPicture::Kind() const
{
    return graphic_ ? graphic_->kind : TGraphicKind::None;
}
