// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Metafiles: small players of our own for the common records of Windows metafiles (WMF) and
// enhanced metafiles (EMF), drawn with QPainter into an image of the picture's own size. Every
// record's length is checked against the file before any of it is read; records we do not draw
// are skipped, and objects we do not draw still take their place in the object table.
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "pictures/codecs.h"
#include "pictures/dib.h"
#include "runtime/file_errors.h"

namespace {

// A pen, a brush, or an object that takes a place in the table but is never drawn with.
struct GdiObject {
    enum Kind { Empty, Pen, Brush, Other } kind = Empty;
    QPen pen;
    QBrush brush;
};

QColor FromColorRef(std::uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QPen MakePen(std::uint32_t style, double width, std::uint32_t color)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                          Qt::SolidLine};
    QPen pen(FromColorRef(color));
    pen.setStyle((style & 0x0F) < 7 ? styles[style & 0x0F] : Qt::SolidLine);
    // a pen of width 0 or 1 is one device pixel whatever the scale, as on the screen
    pen.setWidthF(width <= 1 ? 0 : std::min(width, 1e6));
    pen.setCosmetic(width <= 1);
    return pen;
}

QBrush MakeBrush(std::uint32_t style, std::uint32_t color, std::uint32_t hatch)
{
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                             Qt::FDiagPattern, Qt::BDiagPattern,
                                             Qt::CrossPattern, Qt::DiagCrossPattern};
    if (style == 1) // BS_NULL
        return Qt::NoBrush;
    if (style == 2) // BS_HATCHED
        return QBrush(FromColorRef(color), hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
    return QBrush(FromColorRef(color));
}

// The picture's image: transparent where the metafile draws nothing.
QImage BlankImage(double width, double height, const TByteReader& in)
{
    if (!(width >= 1 && height >= 1))
        in.Fail();
    // Very large metafiles are drawn smaller, keeping their proportions.
    double scale = std::min({1.0, kMaxMetafileSide / width, kMaxMetafileSide / height});
    scale = std::min(scale, std::sqrt(double(kMaxMetafilePixels) / (width * height)));
    QImage image(std::max(1, int(std::lround(width * scale))),
                 std::max(1, int(std::lround(height * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        in.Fail();
    image.fill(Qt::transparent);
    return image;
}

// The share (0 to 1) of the segment a-b that lies inside the rectangle.
double ShareInside(QPointF a, QPointF b, const QRectF& r)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return 0;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (!(t0 <= t1))
            return 0;
    }
    return t1 - t0;
}

// The drawing state both players share, and what drawing may still cost.
struct Player {
    Player(QPainter& p, std::size_t tableSize) : painter(p), objects(tableSize)
    {
        for (std::size_t i = 0; i < tableSize; ++i)
            free.insert(i);
        const QRect image(QPoint(0, 0), QSize(p.device()->width(), p.device()->height()));
        work = kMetafileWorkPerPixel * image.width() * image.height() + kMetafileWorkFloor;
    }

    QPainter& painter;
    std::vector<GdiObject> objects;
    std::set<std::size_t> free; // the empty places of a WMF table, for Add
    QPen pen{QColor(Qt::black), 0};
    QBrush brush{QColor(Qt::white)};
    QPointF position;
    Qt::FillRule fill = Qt::OddEvenFill;

    void Apply()
    {
        painter.setPen(pen);
        painter.setBrush(brush);
    }
    void Select(std::size_t i)
    {
        if (i >= objects.size())
            return;
        if (objects[i].kind == GdiObject::Pen)
            pen = objects[i].pen;
        else if (objects[i].kind == GdiObject::Brush)
            brush = objects[i].brush;
    }
    void Delete(std::size_t i)
    {
        if (i < objects.size()) {
            objects[i] = GdiObject{};
            free.insert(i);
        }
    }
    // WMF objects take the lowest free place of the table; with none free the object is lost.
    void Add(GdiObject object)
    {
        if (free.empty())
            return;
        objects[*free.begin()] = std::move(object);
        free.erase(free.begin());
    }
    void Put(std::size_t i, GdiObject object)
    {
        if (i < objects.size())
            objects[i] = std::move(object);
    }
    // Drawing is paid for before it is done, in fills of one pixel; past the budget the file is
    // refused. Each point costs one, and so does each part of a figure. A filled figure costs the
    // part of the image it spans, and the scan converter's work on its outline: the rows each
    // edge crosses, times the edges that cross a row on average (many edges over the same rows
    // cost it far more than their pixels). A thin line costs some fills for each of its pixels;
    // a wide one, its area and the scan converter's work on both sides of it.
    std::int64_t work = 0;
    double PenWidth() const // in the image's pixels
    {
        if (pen.style() == Qt::NoPen)
            return 0;
        if (pen.isCosmetic() || pen.widthF() == 0)
            return 1;
        const QTransform& t = painter.worldTransform();
        return std::max(1.0, pen.widthF() * std::max(std::hypot(t.m11(), t.m12()),
                                                     std::hypot(t.m21(), t.m22())));
    }
    void Pay(const std::vector<QPolygonF>& figure, bool closed, bool filled, bool stroked)
    {
        const double width = painter.device()->width(), height = painter.device()->height();
        // a pen wider than the image draws no more than one as wide as the image
        const double pen = stroked ? std::min(PenWidth(), std::hypot(width, height)) : 0;
        const double reach = std::max(1.0, pen);
        const QRectF image = QRectF(0, 0, width, height).adjusted(-reach, -reach, reach, reach);
        double points = 0, edges = 0, length = 0, rows = 0;
        QRectF bounds;
        for (const QPolygonF& logical : figure) {
            const QPolygonF p = painter.worldTransform().map(logical);
            points += double(p.size()) + 1; // a figure of no points still costs one
            bounds |= p.boundingRect();
            const qsizetype count = closed && p.size() > 2 ? p.size() : p.size() - 1;
            for (qsizetype i = 0; i < count; ++i) {
                const QPointF a = p[i], b = p[(i + 1) % p.size()];
                const double share = ShareInside(a, b, image);
                length += share * std::hypot(b.x() - a.x(), b.y() - a.y());
                rows += share * std::abs(b.y() - a.y());
                edges += 1;
            }
        }
        const QRectF spanned = bounds & image;
        const double tall = std::max(1.0, spanned.height());
        auto convert = [&](double crossings) {
            return double(kMetafileCrossingWeight) * crossings * std::max(1.0, crossings / tall);
        };
        double cost = points;
        if (filled)
            cost += spanned.width() * spanned.height() + convert(rows);
        if (pen > 0)
            cost += (length + 1) * std::max(pen, double(kMetafileLineWeight));
        if (pen > 1)
            cost += convert(2 * (rows + pen * edges));
        if (!(cost <= double(work)))
            throw EInvalidGraphic(kMetafileNotValid);
        work -= std::int64_t(cost);
    }
    bool Filled() const { return brush.style() != Qt::NoBrush; }
    void FillPixel(QPointF at, const QColor& colour)
    {
        const QRectF pixel(at, QSizeF(1, 1));
        Pay({QPolygonF(pixel)}, true, true, false);
        painter.fillRect(pixel, colour);
    }
    void LineTo(QPointF p)
    {
        Pay({QPolygonF({position, p})}, false, false, true);
        Apply();
        painter.drawLine(position, p);
        position = p;
    }
    void Polygon(const QPolygonF& points)
    {
        Pay({points}, true, Filled(), true);
        Apply();
        painter.drawPolygon(points, fill);
    }
    void Polyline(const QPolygonF& points)
    {
        Pay({points}, false, false, true);
        Apply();
        painter.drawPolyline(points);
    }
    void Path(const std::vector<QPolygonF>& polygons)
    {
        Pay(polygons, true, Filled(), true); // the scan converter takes them all at once
        QPainterPath path;
        path.setFillRule(fill);
        for (const QPolygonF& points : polygons) {
            path.addPolygon(points);
            path.closeSubpath();
        }
        Apply();
        painter.drawPath(path);
    }
    void Shape(std::uint32_t kind, QRectF r, QSizeF corner = {})
    {
        r = r.normalized();
        Pay({QPolygonF(r)}, true, Filled(), true);
        Apply();
        if (kind == 0)
            painter.drawRect(r);
        else if (kind == 1)
            painter.drawEllipse(r);
        else
            painter.drawRoundedRect(r, std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    }
};

// ---- Windows metafiles ----

enum : std::uint16_t {
    META_EOF = 0x0000,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETPOLYFILLMODE = 0x0106,
    META_MOVETO = 0x0214,
    META_LINETO = 0x0213,
    META_RECTANGLE = 0x041B,
    META_ELLIPSE = 0x0418,
    META_ROUNDRECT = 0x061C,
    META_SETPIXEL = 0x041F,
    META_POLYLINE = 0x0325,
    META_POLYGON = 0x0324,
    META_POLYPOLYGON = 0x0538,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPALETTE = 0x00F7,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEREGION = 0x06FF,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
};

struct WmfRecord {
    std::uint16_t function;
    std::size_t params; // offset of the first parameter word
    std::size_t words;  // parameter words in the record
};

// Every record up to the end record, each checked to lie inside the file.
std::vector<WmfRecord> WmfRecords(const TByteReader& in, std::size_t at)
{
    std::vector<WmfRecord> records;
    for (;;) {
        const std::uint32_t words = in.U32(at);
        const std::uint16_t function = in.U16(at + 4);
        if (words < 3)
            in.Fail();
        in.Need(at, std::size_t(words) * 2);
        if (function == META_EOF)
            return records;
        if (records.size() >= kMaxMetafileRecords)
            in.Fail();
        records.push_back({function, at + 6, std::size_t(words) - 3});
        at += std::size_t(words) * 2;
    }
}

// The parameters of one record: every read is checked against the record's own length.
class WmfPlayer {
  public:
    WmfPlayer(const TByteReader& in, const WmfRecord& r)
        : params_{in.data + r.params, 2 * r.words, in.error}
    {
    }
    std::int16_t P(std::size_t i) const { return params_.I16(2 * i); }
    std::uint16_t U(std::size_t i) const { return std::uint16_t(P(i)); }
    std::uint32_t Colour(std::size_t i) const { return U(i) | std::uint32_t(U(i + 1)) << 16; }
    QPolygonF Points(std::size_t first, std::size_t count) const
    {
        QPolygonF points;
        if (first + 2 * count > params_.size / 2)
            params_.Fail();
        for (std::size_t k = 0; k < count; ++k)
            points << QPointF(P(first + 2 * k), P(first + 2 * k + 1));
        return points;
    }

  private:
    TByteReader params_;
};

void PlayWmf(const TByteReader& in, const std::vector<WmfRecord>& records, Player& player,
             const QTransform& toImage, QRectF window)
{
    auto setWindow = [&] {
        if (window.width() == 0 || window.height() == 0)
            return;
        QTransform t;
        t.scale(1 / window.width(), 1 / window.height());
        t.translate(-window.left(), -window.top());
        player.painter.setWorldTransform(t * toImage);
    };
    setWindow();
    for (const WmfRecord& r : records) {
        const WmfPlayer p(in, r);
        switch (r.function) {
        case META_SETWINDOWORG:
            window.moveTopLeft(QPointF(p.P(1), p.P(0)));
            setWindow();
            break;
        case META_SETWINDOWEXT:
            window.setSize(QSizeF(p.P(1), p.P(0)));
            setWindow();
            break;
        case META_SETPOLYFILLMODE:
            player.fill = p.U(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case META_MOVETO:
            player.position = QPointF(p.P(1), p.P(0));
            break;
        case META_LINETO:
            player.LineTo(QPointF(p.P(1), p.P(0)));
            break;
        case META_RECTANGLE:
        case META_ELLIPSE:
            player.Shape(r.function == META_RECTANGLE ? 0 : 1,
                         QRectF(QPointF(p.P(3), p.P(2)), QPointF(p.P(1), p.P(0))));
            break;
        case META_ROUNDRECT:
            player.Shape(2, QRectF(QPointF(p.P(5), p.P(4)), QPointF(p.P(3), p.P(2))),
                         QSizeF(p.P(1), p.P(0)));
            break;
        case META_SETPIXEL:
            player.FillPixel(QPointF(p.P(3), p.P(2)), FromColorRef(p.Colour(0)));
            break;
        case META_POLYLINE:
        case META_POLYGON: {
            const QPolygonF points = p.Points(1, p.U(0));
            if (r.function == META_POLYLINE)
                player.Polyline(points);
            else
                player.Polygon(points);
            break;
        }
        case META_POLYPOLYGON: {
            const std::size_t count = p.U(0);
            std::size_t first = 1 + count;
            std::vector<QPolygonF> polygons;
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t points = p.U(1 + k);
                polygons.push_back(p.Points(first, points));
                first += 2 * points;
            }
            player.Path(polygons);
            break;
        }
        case META_CREATEPENINDIRECT: {
            GdiObject pen{GdiObject::Pen, MakePen(p.U(0), p.P(1), p.Colour(3)), {}};
            player.Add(pen);
            break;
        }
        case META_CREATEBRUSHINDIRECT: {
            GdiObject brush{GdiObject::Brush, {}, MakeBrush(p.U(0), p.Colour(1), p.U(3))};
            player.Add(brush);
            break;
        }
        case META_CREATEPALETTE:
        case META_CREATEPATTERNBRUSH:
        case META_CREATEFONTINDIRECT:
        case META_CREATEREGION:
        case META_DIBCREATEPATTERNBRUSH:
            player.Add(GdiObject{GdiObject::Other, {}, {}});
            break;
        case META_SELECTOBJECT:
            player.Select(p.U(0));
            break;
        case META_DELETEOBJECT:
            player.Delete(p.U(0));
            break;
        default:
            break;
        }
    }
}

// ---- Enhanced metafiles ----

enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETPIXELV = 15,
    EMR_SETMAPMODE = 17,
    EMR_SETPOLYFILLMODE = 19,
    EMR_MOVETOEX = 27,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ROUNDRECT = 44,
    EMR_LINETO = 54,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYPOLYGON16 = 91,
    EMR_EXTCREATEPEN = 95,
};

// One record: every read is checked against the record's own length.
struct EmfRecord : TByteReader {
    QPointF Point(std::size_t offset) const { return QPointF(I32(offset), I32(offset + 4)); }
    QRectF Rect(std::size_t offset) const { return QRectF(Point(offset), Point(offset + 8)); }
    // count points from offset, 32-bit or 16-bit coordinates
    QPolygonF Points(std::size_t offset, std::size_t count, bool small) const
    {
        const std::size_t step = small ? 4 : 8;
        if (count > size / step)
            Fail();
        QPolygonF points;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t o = offset + k * step;
            points << (small ? QPointF(I16(o), I16(o + 2)) : Point(o));
        }
        return points;
    }
};

struct EmfMapping {
    QTransform toImage; // from the reference device to the image
    std::int32_t mapMode = 1;
    QPointF windowOrg, viewportOrg;
    QSizeF windowExt{1, 1}, viewportExt{1, 1};

    QTransform World() const
    {
        QTransform t;
        t.translate(viewportOrg.x(), viewportOrg.y());
        // only the anisotropic and isotropic modes scale the window onto the viewport
        if ((mapMode == 7 || mapMode == 8) && windowExt.width() != 0 && windowExt.height() != 0)
            t.scale(viewportExt.width() / windowExt.width(),
                    viewportExt.height() / windowExt.height());
        t.translate(-windowOrg.x(), -windowOrg.y());
        return t * toImage;
    }
};

GdiObject StockObject(std::uint32_t index)
{
    switch (index & 0x7FFFFFFF) {
    case 0:
        return {GdiObject::Brush, {}, QBrush(Qt::white)};
    case 1:
        return {GdiObject::Brush, {}, QBrush(QColor(192, 192, 192))};
    case 2:
        return {GdiObject::Brush, {}, QBrush(QColor(128, 128, 128))};
    case 3:
        return {GdiObject::Brush, {}, QBrush(QColor(64, 64, 64))};
    case 4:
        return {GdiObject::Brush, {}, QBrush(Qt::black)};
    case 5:
        return {GdiObject::Brush, {}, Qt::NoBrush};
    case 6:
        return {GdiObject::Pen, QPen(QColor(Qt::white), 0), {}};
    case 7:
        return {GdiObject::Pen, QPen(QColor(Qt::black), 0), {}};
    case 8:
        return {GdiObject::Pen, QPen(Qt::NoPen), {}};
    default:
        return {};
    }
}

void PlayEmfRecord(const EmfRecord& r, std::uint32_t type, Player& player, EmfMapping& map)
{
    switch (type) {
    case EMR_SETMAPMODE:
        map.mapMode = r.I32(8);
        break;
    case EMR_SETWINDOWEXTEX:
        map.windowExt = QSizeF(r.I32(8), r.I32(12));
        break;
    case EMR_SETWINDOWORGEX:
        map.windowOrg = r.Point(8);
        break;
    case EMR_SETVIEWPORTEXTEX:
        map.viewportExt = QSizeF(r.I32(8), r.I32(12));
        break;
    case EMR_SETVIEWPORTORGEX:
        map.viewportOrg = r.Point(8);
        break;
    case EMR_SETPOLYFILLMODE:
        player.fill = r.U32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        return;
    case EMR_MOVETOEX:
        player.position = r.Point(8);
        return;
    case EMR_LINETO:
        player.LineTo(r.Point(8));
        return;
    case EMR_RECTANGLE:
    case EMR_ELLIPSE:
        player.Shape(type == EMR_RECTANGLE ? 0 : 1, r.Rect(8));
        return;
    case EMR_ROUNDRECT:
        player.Shape(2, r.Rect(8), QSizeF(r.I32(24), r.I32(28)));
        return;
    case EMR_SETPIXELV:
        player.FillPixel(r.Point(8), FromColorRef(r.U32(16)));
        return;
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYGON16:
    case EMR_POLYLINE16: {
        const bool small = type == EMR_POLYGON16 || type == EMR_POLYLINE16;
        const QPolygonF points = r.Points(28, r.U32(24), small);
        if (type == EMR_POLYGON || type == EMR_POLYGON16)
            player.Polygon(points);
        else
            player.Polyline(points);
        return;
    }
    case EMR_POLYPOLYGON16: {
        const std::uint32_t count = r.U32(24);
        std::size_t at = 32 + 4 * std::size_t(count);
        std::vector<QPolygonF> polygons;
        for (std::uint32_t k = 0; k < count; ++k) {
            const std::uint32_t points = r.U32(32 + 4 * std::size_t(k));
            polygons.push_back(r.Points(at, points, true));
            at += 4 * std::size_t(points);
        }
        player.Path(polygons);
        return;
    }
    case EMR_CREATEPEN:
        player.Put(r.U32(8), {GdiObject::Pen, MakePen(r.U32(12), r.I32(16), r.U32(24)), {}});
        return;
    case EMR_EXTCREATEPEN:
        player.Put(r.U32(8), {GdiObject::Pen, MakePen(r.U32(28), r.U32(32), r.U32(40)), {}});
        return;
    case EMR_CREATEBRUSHINDIRECT:
        player.Put(r.U32(8), {GdiObject::Brush, {}, MakeBrush(r.U32(12), r.U32(16), r.U32(20))});
        return;
    case EMR_SELECTOBJECT: {
        const std::uint32_t index = r.U32(8);
        if (index & 0x80000000u) {
            const GdiObject stock = StockObject(index);
            if (stock.kind == GdiObject::Pen)
                player.pen = stock.pen;
            else if (stock.kind == GdiObject::Brush)
                player.brush = stock.brush;
        } else {
            player.Select(index);
        }
        return;
    }
    case EMR_DELETEOBJECT:
        player.Delete(r.U32(8));
        return;
    default:
        return;
    }
    player.painter.setWorldTransform(map.World());
}

} // namespace

QImage DecodeWmf(const unsigned char* data, std::size_t size)
{
    const TByteReader in{data, size, kMetafileNotValid};
    std::size_t at = 0;
    QRectF window;
    double width = 0, height = 0;
    if (in.U32(0) == 0x9AC6CDD7u) { // the placeable header gives the size and the units
        const std::int16_t left = in.I16(6), top = in.I16(8), right = in.I16(10),
                           bottom = in.I16(12);
        const std::uint16_t inch = in.U16(14);
        if (inch == 0)
            in.Fail();
        window = QRectF(QPointF(left, top), QPointF(right, bottom));
        width = std::abs(double(right) - left) * 96 / inch;
        height = std::abs(double(bottom) - top) * 96 / inch;
        at = 22;
    }
    const std::uint16_t type = in.U16(at), headerWords = in.U16(at + 2);
    if ((type != 1 && type != 2) || headerWords != 9)
        in.Fail();
    const std::uint16_t objectCount = in.U16(at + 10);
    in.Need(at, 18);
    const std::vector<WmfRecord> records = WmfRecords(in, at + 18);

    if (at == 0) { // without that header, the first window origin and extent give the size
        bool haveExt = false;
        for (const WmfRecord& r : records) {
            const WmfPlayer p(in, r);
            if (r.function == META_SETWINDOWORG && !haveExt)
                window.moveTopLeft(QPointF(p.P(1), p.P(0)));
            if (r.function == META_SETWINDOWEXT && !haveExt) {
                window.setSize(QSizeF(p.P(1), p.P(0)));
                haveExt = true;
            }
        }
        width = std::abs(window.width()), height = std::abs(window.height());
    }
    QImage image = BlankImage(width, height, in);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        Player player(painter, objectCount);
        QTransform toImage;
        toImage.scale(image.width(), image.height());
        PlayWmf(in, records, player, toImage, window);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage DecodeEmf(const unsigned char* data, std::size_t size)
{
    const TByteReader in{data, size, kMetafileNotValid};
    if (in.U32(0) != EMR_HEADER || in.U32(40) != 0x464D4520u) // " EMF"
        in.Fail();
    const std::uint32_t headerSize = in.U32(4);
    if (headerSize < 88 || headerSize % 4 != 0)
        in.Fail();
    in.Need(0, headerSize);
    const QRectF frame(QPointF(in.I32(24), in.I32(28)), QPointF(in.I32(32), in.I32(36)));
    const double deviceX = in.I32(72), deviceY = in.I32(76);
    const double mmX = in.I32(80), mmY = in.I32(84);
    if (deviceX <= 0 || deviceY <= 0 || mmX <= 0 || mmY <= 0)
        in.Fail();
    const std::uint16_t handles = in.U16(56);

    // The frame, in hundredths of a millimetre, gives the size; shown at 96 pixels an inch.
    QImage image = BlankImage(frame.width() * 96 / 2540, frame.height() * 96 / 2540, in);
    // The frame on the reference device, whose pixels the records count in.
    const double pxX = deviceX / (mmX * 100), pxY = deviceY / (mmY * 100);
    const QRectF frameOnDevice(frame.left() * pxX, frame.top() * pxY, frame.width() * pxX,
                               frame.height() * pxY);

    // Check every record's length before drawing any, so a broken file draws nothing.
    std::vector<std::pair<std::size_t, std::size_t>> records;
    for (std::size_t at = headerSize;;) {
        const std::uint32_t type = in.U32(at), length = in.U32(at + 4);
        if (length < 8 || length % 4 != 0)
            in.Fail();
        in.Need(at, length);
        if (type == EMR_EOF)
            break;
        if (type == EMR_HEADER || records.size() >= kMaxMetafileRecords)
            in.Fail();
        records.emplace_back(at, length);
        at += length;
    }
    {
        QPainter painter(&image);
        Player player(painter, handles);
        EmfMapping map;
        map.toImage.scale(image.width() / frameOnDevice.width(),
                          image.height() / frameOnDevice.height());
        map.toImage.translate(-frameOnDevice.left(), -frameOnDevice.top());
        painter.setWorldTransform(map.World());
        for (const auto& [at, length] : records)
            PlayEmfRecord(EmfRecord{{in.data + at, length, in.error}}, in.U32(at), player, map);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}
