// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// JPEG through libjpeg's own interface. libjpeg reports errors by calling error_exit, which must
// not return; ours jumps back to the one place that set up the decoder, which then destroys it.
// The functions that hold a jump target keep no C++ objects of their own across it.
#include <dlfcn.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include <jerror.h>
#include <jpeglib.h>

#include "pictures/codecs.h"
#include "runtime/file_errors.h"

namespace {

// libjpeg is loaded when the first JPEG is read or written, not with the program: a program
// that never touches one never loads it, and a loaded one stays out of the way of the dynamic
// loader, which otherwise passes every library a program names in the search for each of the
// ten thousand functions of a start.
struct Libjpeg {
    decltype(&::jpeg_std_error) std_error;
    decltype(&::jpeg_CreateDecompress) CreateDecompress;
    decltype(&::jpeg_destroy_decompress) destroy_decompress;
    decltype(&::jpeg_mem_src) mem_src;
    decltype(&::jpeg_read_header) read_header;
    decltype(&::jpeg_has_multiple_scans) has_multiple_scans;
    decltype(&::jpeg_start_decompress) start_decompress;
    decltype(&::jpeg_consume_input) consume_input;
    decltype(&::jpeg_start_output) start_output;
    decltype(&::jpeg_read_scanlines) read_scanlines;
    decltype(&::jpeg_finish_output) finish_output;
    decltype(&::jpeg_finish_decompress) finish_decompress;
    decltype(&::jpeg_CreateCompress) CreateCompress;
    decltype(&::jpeg_destroy_compress) destroy_compress;
    decltype(&::jpeg_mem_dest) mem_dest;
    decltype(&::jpeg_set_defaults) set_defaults;
    decltype(&::jpeg_set_quality) set_quality;
    decltype(&::jpeg_start_compress) start_compress;
    decltype(&::jpeg_write_scanlines) write_scanlines;
    decltype(&::jpeg_finish_compress) finish_compress;
};

// The library the build compiled against (LIBJPEG_SONAME, its run-time name); a machine without
// it gets an error that names it.
const Libjpeg& Jpeg()
{
    static const Libjpeg lib = [] {
        void* handle = dlopen(LIBJPEG_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw EInvalidGraphic(std::string("JPEG pictures need ") + LIBJPEG_SONAME +
                                  ", which cannot be loaded: " + dlerror());
        const auto get = [handle](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                dlsym(handle, name));
            if (!function) {
                dlclose(handle);
                throw EInvalidGraphic(std::string(LIBJPEG_SONAME) + " has no " + name);
            }
        };
        Libjpeg l;
        get(l.std_error, "jpeg_std_error");
        get(l.CreateDecompress, "jpeg_CreateDecompress");
        get(l.destroy_decompress, "jpeg_destroy_decompress");
        get(l.mem_src, "jpeg_mem_src");
        get(l.read_header, "jpeg_read_header");
        get(l.has_multiple_scans, "jpeg_has_multiple_scans");
        get(l.start_decompress, "jpeg_start_decompress");
        get(l.consume_input, "jpeg_consume_input");
        get(l.start_output, "jpeg_start_output");
        get(l.read_scanlines, "jpeg_read_scanlines");
        get(l.finish_output, "jpeg_finish_output");
        get(l.finish_decompress, "jpeg_finish_decompress");
        get(l.CreateCompress, "jpeg_CreateCompress");
        get(l.destroy_compress, "jpeg_destroy_compress");
        get(l.mem_dest, "jpeg_mem_dest");
        get(l.set_defaults, "jpeg_set_defaults");
        get(l.set_quality, "jpeg_set_quality");
        get(l.start_compress, "jpeg_start_compress");
        get(l.write_scanlines, "jpeg_write_scanlines");
        get(l.finish_compress, "jpeg_finish_compress");
        return l;
    }();
    return lib;
}

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int code;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->code = cinfo->err->msg_code;
    std::longjmp(err->jump, 1);
}

// A warning of premature end means the picture is cut short: that is an error here, so a
// truncated file never passes for a picture with a grey lower part.
void EmitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        ErrorExit(cinfo);
}

void OutputMessage(j_common_ptr) {}

void InitErrors(const Libjpeg& jpeg, ErrorManager& err)
{
    jpeg.std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = EmitMessage;
    err.pub.output_message = OutputMessage;
    err.code = 0;
}

// Raises an error through the manager from our own checks, with one of libjpeg's codes.
[[noreturn]] void Fail(j_decompress_ptr cinfo, int code)
{
    cinfo->err->msg_code = code;
    ErrorExit(reinterpret_cast<j_common_ptr>(cinfo));
}

void CopyRow(const JSAMPLE* row, int components, bool adobeInverted, QRgb* out, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x) {
        const JSAMPLE* p = row + std::size_t(x) * unsigned(components);
        if (components == 3) {
            out[x] = qRgb(p[0], p[1], p[2]);
        } else if (components == 1) {
            out[x] = qRgb(p[0], p[0], p[0]);
        } else { // CMYK, most often stored inverted by Adobe's writers
            int c = p[0], m = p[1], y = p[2], k = p[3];
            if (!adobeInverted)
                c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
            out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
        }
    }
}

// The blocks a scan decodes: those of every component it holds.
std::int64_t ScanBlocks(j_decompress_ptr cinfo)
{
    std::int64_t blocks = 0;
    for (int i = 0; i < cinfo->comps_in_scan; ++i)
        blocks += std::int64_t(cinfo->cur_comp_info[i]->width_in_blocks) *
                  cinfo->cur_comp_info[i]->height_in_blocks;
    return blocks;
}

// Counts the scan whose header has just been read, before any of its data is decoded.
void StartScan(j_decompress_ptr cinfo, int* scans, std::int64_t* blocks)
{
    *blocks += ScanBlocks(cinfo);
    if (++*scans > kMaxJpegScans || *blocks > kMaxJpegScanBlocks)
        Fail(cinfo, JERR_BAD_PROGRESSION);
}

void ReadRows(const Libjpeg& jpeg, j_decompress_ptr cinfo, QImage* image, JSAMPARRAY buffer)
{
    const bool inverted = cinfo->saw_Adobe_marker;
    while (cinfo->output_scanline < cinfo->output_height) {
        const JDIMENSION y = cinfo->output_scanline;
        if (jpeg.read_scanlines(cinfo, buffer, 1) != 1)
            Fail(cinfo, JWRN_JPEG_EOF);
        CopyRow(buffer[0], cinfo->output_components, inverted,
                reinterpret_cast<QRgb*>(image->scanLine(int(y))), cinfo->output_width);
    }
}

// Returns 0 with *image filled, or libjpeg's message code.
int Decode(const unsigned char* data, std::size_t size, QImage* image)
{
    const Libjpeg& jpeg = Jpeg();
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    InitErrors(jpeg, err);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        jpeg.destroy_decompress(&cinfo);
        return err.code;
    }
    jpeg.CreateDecompress(&cinfo, JPEG_LIB_VERSION, sizeof cinfo);
    cinfo.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg.mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg.read_header(&cinfo, TRUE);

    const std::int64_t w = cinfo.image_width, h = cinfo.image_height;
    if (w <= 0 || h <= 0)
        Fail(&cinfo, JERR_EMPTY_IMAGE);
    if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels)
        Fail(&cinfo, JERR_IMAGE_TOO_BIG);
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK)
        cinfo.out_color_space = JCS_CMYK;
    else if (cinfo.jpeg_color_space == JCS_GRAYSCALE)
        cinfo.out_color_space = JCS_GRAYSCALE;
    else
        cinfo.out_color_space = JCS_RGB;

    const bool multiScan = jpeg.has_multiple_scans(&cinfo);
    cinfo.buffered_image = multiScan ? TRUE : FALSE;
    jpeg.start_decompress(&cinfo);
    if (multiScan) {
        // Take in every scan first, then show the final one. Each scan is counted, with the
        // blocks it decodes, as its header is read: the first one's was read with the frame's.
        int scans = 0, status;
        std::int64_t blocks = 0;
        StartScan(&cinfo, &scans, &blocks);
        do {
            status = jpeg.consume_input(&cinfo);
            if (status == JPEG_REACHED_SOS)
                StartScan(&cinfo, &scans, &blocks);
            if (status == JPEG_SUSPENDED)
                Fail(&cinfo, JWRN_JPEG_EOF);
        } while (status != JPEG_REACHED_EOI);
    }

    *image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (image->isNull())
        Fail(&cinfo, JERR_OUT_OF_MEMORY);
    JSAMPARRAY buffer =
        (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                   cinfo.output_width * JDIMENSION(cinfo.output_components), 1);
    if (multiScan) {
        jpeg.start_output(&cinfo, cinfo.input_scan_number);
        ReadRows(jpeg, &cinfo, image, buffer);
        jpeg.finish_output(&cinfo);
    } else {
        ReadRows(jpeg, &cinfo, image, buffer);
    }
    jpeg.finish_decompress(&cinfo);
    jpeg.destroy_decompress(&cinfo);
    return 0;
}

int Encode(const QImage* rgb, int quality, unsigned char** out, unsigned long* outSize)
{
    const Libjpeg& jpeg = Jpeg();
    jpeg_compress_struct cinfo;
    ErrorManager err;
    InitErrors(jpeg, err);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        jpeg.destroy_compress(&cinfo);
        return err.code;
    }
    jpeg.CreateCompress(&cinfo, JPEG_LIB_VERSION, sizeof cinfo);
    jpeg.mem_dest(&cinfo, out, outSize);
    cinfo.image_width = JDIMENSION(rgb->width());
    cinfo.image_height = JDIMENSION(rgb->height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg.set_defaults(&cinfo);
    jpeg.set_quality(&cinfo, quality, TRUE);
    jpeg.start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them
        JSAMPROW row = const_cast<JSAMPROW>(rgb->constScanLine(int(cinfo.next_scanline)));
        jpeg.write_scanlines(&cinfo, &row, 1);
    }
    jpeg.finish_compress(&cinfo);
    jpeg.destroy_compress(&cinfo);
    return 0;
}

} // namespace

QImage DecodeJpeg(const unsigned char* data, std::size_t size)
{
    QImage image;
    if (size == 0 || size > 0xFFFFFFFFu)
        throw EJPEG(size == 0 ? JERR_INPUT_EMPTY : JERR_IMAGE_TOO_BIG);
    if (const int code = Decode(data, size, &image))
        throw EJPEG(code);
    return image;
}

std::string EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        throw EJPEG(JERR_EMPTY_IMAGE);
    if (image.width() > JPEG_MAX_DIMENSION || image.height() > JPEG_MAX_DIMENSION)
        throw EJPEG(JERR_IMAGE_TOO_BIG);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int code = Encode(&rgb, quality, &out, &outSize);
    // After a failure libjpeg may already have given the buffer back, so it is freed only after
    // a success (the checks above leave no failure we know of).
    if (code != 0)
        throw EJPEG(code);
    std::string bytes(reinterpret_cast<const char*>(out), outSize);
    std::free(out);
    return bytes;
}
