// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// replicagen OUT.cpp FORM... : writes one plain Qt Widgets program that builds the windows of
// the given descriptions (the first is the main window) with no window library: the same kinds,
// places, captions, fonts, colours, direction, menus and pictures, and handlers that do
// nothing. It is the yardstick the start-up bench holds each program against.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/formc/reader.h"

namespace {

// The font a control ends up with once inheritance is worked out. The defaults here are the root
// of that chain: the form's own settings are laid over them, then each control's over its
// parent's. A negative height is the form Font.Size is converted to in FontOf. Colour takes part
// in equality, although the generated code sets it by a separate call.
struct Font {
    std::string name = "MS Sans Serif";
    int height = -11;
    std::set<std::string> style;
    std::string colour = "clWindowText";
    bool operator==(const Font& o) const
    {
        return name == o.name && height == o.height && style == o.style && colour == o.colour;
    }
};

// A C++ string literal of the UTF-8 text.
std::string Literal(const std::string& utf8)
{
    // Puts a backslash before quotes and backslashes, so C:\x becomes "C:\\x" in the generated
    // source. UTF-8 bytes above 127 pass through unchanged, one char at a time.
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Wraps a literal for places where Qt wants a QString. Literal alone is used where the generated
// call takes the plain string, as in FontExpr.
std::string Quote(const std::string& utf8)
{
    return "QString::fromUtf8(" + Literal(utf8) + ")";
}

// A colour by its name or number, as the replica's Colour() reads it.
std::string ColourValue(const std::string& word)
{
    // Plain colours hold red in the lowest byte and blue in the third, so clRed is 0x0000FF and
    // clBlue 0xFF0000. The system colours are told apart by 0xFF in the top byte, with an index
    // below it.
    static const std::map<std::string, unsigned> named = {
        {"clBtnFace", 0xFF00000F}, {"clWindow", 0xFF000005},    {"clWindowText", 0xFF000008},
        {"clBtnText", 0xFF000012}, {"clHighlight", 0xFF00000D}, {"clHighlightText", 0xFF00000E},
        {"clBlack", 0x000000},     {"clMaroon", 0x000080},      {"clGreen", 0x008000},
        {"clOlive", 0x008080},     {"clNavy", 0x800000},        {"clPurple", 0x800080},
        {"clTeal", 0x808000},      {"clGray", 0x808080},        {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},       {"clLime", 0x00FF00},        {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF},     {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF}};
    // Three spellings are tried in order: a known name, $ followed by hex digits, then a decimal
    // number. The decimal goes through stoll because it may be negative: -16777211 wraps to
    // 0xFF000005, the same value as clWindow. A word that fits none of them makes the conversion
    // throw, and main reports it against the current description.
    unsigned v = 0;
    if (auto it = named.find(word); it != named.end())
        v = it->second;
    else if (!word.empty() && word[0] == '$')
        v = unsigned(std::stoul(word.substr(1), nullptr, 16));
    else
        v = unsigned(std::stoll(word));
    char buf[16];
    // Eight digits and a u suffix keep the literal unsigned in the generated code; with the
    // terminator that takes 12 of the 16 bytes.
    std::snprintf(buf, sizeof buf, "0x%08Xu", v);
    return buf;
}

// Serves both descriptions and pictures, hence binary mode: newline translation would corrupt
// picture bytes. A file that cannot be opened throws, which ends the run through main's handler.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the code of one program, window by window.
class Writer {
  public:
    // The stream receives the Build_ functions only. Picture arrays gather in a separate string
    // and the program's main goes to a stream of its own, because the three parts have to appear
    // in a fixed order in the output. The stream must outlive the writer.
    explicit Writer(std::ostream& out) : out_(out) {}

    // Translates one description into one Build_ function. The per-window state is reset here or
    // in FormHead and References, while picture numbers and window names carry on across calls.
    // The form's name becomes part of a function name, so it has to be a valid identifier and
    // differ from those of the other windows.
    void Window(const std::string& path, bool main)
    {
        // Keeps the trailing slash: "forms/main.frm" gives "forms/". With no slash, npos + 1 wraps
        // to 0 and the directory is empty, so pictures are looked up relative to the working
        // directory.
        dir_ = path.substr(0, path.find_last_of('/') + 1);
        const Description d = ReadDescription(ReadFile(path));
        // objects_ and body_ point at locals of this call, so the helpers that use them may run
        // only from within it.
        objects_ = &d.objects;
        const Object& form = d.objects[0];
        const std::string fn = "Build_" + form.name;
        windows_.push_back(form.name);
        std::ostringstream body;
        body_ = &body;
        // Sized before any control is handled, since Common indexes both vectors by object number.
        // Entry 0 is the form, filled in by FormHead.
        fonts_.assign(d.objects.size(), Font());
        rtl_.assign(d.objects.size(), false);
        FormHead(form, main);
        // Runs in description order, which must put parents before their children: a child reads
        // its parent's resolved font and direction, and the generated code names the parent's
        // variable.
        for (size_t i = 1; i < d.objects.size(); ++i)
            Control(int(i));
        // Has to follow the loop, because its lines may use a variable declared by any object of
        // the window.
        References();
        // The body is written only now that it is complete. The cast to void keeps the compiler
        // quiet in windows that do not use their host, as only MDI children do.
        out_ << "replica::Window* " << fn << "(replica::Window* host)\n{\n"
             << "    (void)host;\n"
             << body.str() << "    return w;\n}\n\n";
    }

    // Call after every Window, since it works from the names they recorded. The first window gets
    // a null host and is passed as the host to all later ones, so it must be built first. The icon
    // and the windows come after the QApplication, which Qt requires before pixmaps or widgets
    // exist.
    void Main(std::ostream& out) const
    {
        out << "int main(int argc, char** argv)\n{\n    replica::Prepare();\n"
            << "    QApplication app(argc, argv);\n    replica::Style();\n"
            << "    QApplication::setWindowIcon(MakeProgramIcon(REPLICA_ICON));\n";
        for (size_t i = 0; i < windows_.size(); ++i)
            out << "    replica::Window* w" << i << " = Build_" << windows_[i] << "("
                << (i ? "w0" : "nullptr") << ");\n";
        // Only the first window is shown here; another one appears at start only if its own Build_
        // function shows it.
        out << "    w0->show();\n";
        for (size_t i = 1; i < windows_.size(); ++i)
            out << "    (void)w" << i << ";\n";
        out << "    return app.exec();\n}\n";
    }

    // Array definitions for the pictures of all windows so far. The caller must write them ahead
    // of the Build_ functions, which refer to them by name.
    std::string pictures;

  private:
    // Returns the first setting of that name, or null. The pointer leads into the description
    // being translated, so it must not be kept past the current Window call.
    const Setting* Find(const Object& o, const std::string& name) const
    {
        for (const Setting& s : o.settings)
            if (s.name == name)
                return &s;
        return nullptr;
    }
    // Returns the text form of the value, which suits identifiers such as bsSizeable; captions and
    // file names are read from utf8 instead.
    std::string Word(const Object& o, const std::string& name, const std::string& fallback) const
    {
        const Setting* s = Find(o, name);
        return s ? s->value.text : fallback;
    }
    // Reads integers and booleans alike, with True as 1 and False as 0, so callers can give a
    // numeric default for either. Other text goes to stoi, which throws if it does not start with
    // a number.
    int Number(const Object& o, const std::string& name, int fallback) const
    {
        const Setting* s = Find(o, name);
        if (!s)
            return fallback;
        const std::string& t = s->value.text;
        return t == "True" ? 1 : t == "False" ? 0 : std::stoi(t);
    }
    bool Has(const Object& o, const std::string& name) const { return Find(o, name) != nullptr; }

    // A picture file beside the description, built into the replica; the expression that
    // decodes it.
    std::string Picture(const std::string& file)
    {
        // Besides returning an expression this appends to pictures, so each call embeds the file
        // again under a new number. It leaves the body alone and can therefore be called in the
        // middle of a statement being written there.
        const std::string bytes = ReadFile(dir_ + file);
        // The counter runs on over all windows, because the arrays share one namespace in the
        // generated file.
        const std::string id = "picture" + std::to_string(pictureCount_++);
        std::ostringstream s;
        s << "const unsigned char " << id << "[] = {";
        // Going through unsigned char keeps bytes from 128 up positive; a negative number in the
        // list would be a narrowing error in the generated code. A new line starts after every 24
        // bytes.
        for (size_t i = 0; i < bytes.size(); ++i)
            s << (i ? "," : "") << (i % 24 ? "" : "\n    ")
              << int(static_cast<unsigned char>(bytes[i]));
        s << "};\n";
        pictures += s.str();
        // The text after the last dot, so "open.bmp" gives "bmp". A name without a dot is passed
        // whole.
        const std::string ext = file.substr(file.find_last_of('.') + 1);
        return "replica::Picture(" + id + ", " + std::to_string(bytes.size()) + ", \"" + ext +
               "\")";
    }

    // The settings of a font, against the font it inherits.
    Font FontOf(const Object& o, Font f) const
    {
        // f arrives as a copy of the inherited font, so whatever the object does not set stays as
        // the parent had it.
        if (const Setting* s = Find(o, "Font.Name"))
            f.name = s->value.utf8;
        if (Has(o, "Font.Height"))
            f.height = Number(o, "Font.Height", -11);
        // Turns points into pixels at 96 per inch. The 36 is half the divisor and rounds to
        // nearest: size 8 gives -(768 + 36) / 72 = -11, size 10 gives -(960 + 36) / 72 = -13.
        // Coming after Font.Height, it wins if both are set.
        if (Has(o, "Font.Size"))
            f.height = -(Number(o, "Font.Size", 8) * 96 + 36) / 72;
        // A style setting replaces the inherited set instead of adding to it, so an empty one
        // switches off the parent's bold.
        if (const Setting* s = Find(o, "Font.Style")) {
            f.style.clear();
            for (const Value& v : s->value.items)
                f.style.insert(v.text);
        }
        if (Has(o, "Font.Color"))
            f.colour = Word(o, "Font.Color", "clWindowText");
        return f;
    }
    // The colour is left out on purpose of the expression's four style flags, name and height; it
    // is emitted through SetTextColour.
    std::string FontExpr(const Font& f) const
    {
        auto has = [&](const char* s) { return f.style.count(s) ? "true" : "false"; };
        return "replica::Font(" + Literal(f.name) + ", " + std::to_string(f.height) + ", " +
               has("fsBold") + ", " + has("fsItalic") + ", " + has("fsUnderline") + ", " +
               has("fsStrikeOut") + ")";
    }
    // Sets what differs from the parent: font, text colour, direction.
    void Common(int i, const std::string& var, int parent)
    {
        // Records the resolved font and direction of object i for its children, and for the
        // caller, which may read rtl_[i] only after this. The parent's entries must already be
        // filled. Only differences are emitted, as Qt hands a widget's font and layout direction
        // down to its children.
        const Object& o = (*objects_)[size_t(i)];
        const Font inherited = fonts_[size_t(parent)];
        fonts_[size_t(i)] = FontOf(o, inherited);
        const Font& f = fonts_[size_t(i)];
        auto& b = *body_;
        // Compares field by field rather than with ==, so that a change of colour alone does not
        // produce a setFont call.
        if (!(f.name == inherited.name && f.height == inherited.height &&
              f.style == inherited.style))
            b << "    " << var << "->setFont(" << FontExpr(f) << ");\n";
        if (f.colour != inherited.colour)
            b << "    replica::SetTextColour(" << var << ", " << ColourValue(f.colour) << ");\n";
        rtl_[size_t(i)] = rtl_[size_t(parent)];
        // An explicit setting may also turn a child back to left-to-right inside a right-to-left
        // parent, so both directions can be written. If it only repeats the parent's, nothing is.
        if (Has(o, "BiDiMode")) {
            const bool rtl = Word(o, "BiDiMode", "") == "bdRightToLeft";
            if (rtl != rtl_[size_t(parent)])
                b << "    " << var
                  << "->setLayoutDirection(Qt::" << (rtl ? "RightToLeft" : "LeftToRight") << ");\n";
            rtl_[size_t(i)] = rtl;
        }
        if (Number(o, "Enabled", 1) == 0)
            b << "    " << var << "->setEnabled(false);\n";
        if (Number(o, "Visible", 1) == 0)
            b << "    " << var << "->hide();\n";
    }
    // w and h are the size to use for this kind of control when the description gives none. The
    // position is relative to the parent widget and defaults to 0, 0.
    void Geometry(const Object& o, const std::string& var, int w, int h)
    {
        *body_ << "    " << var << "->setGeometry(" << Number(o, "Left", 0) << ", "
               << Number(o, "Top", 0) << ", " << Number(o, "Width", w) << ", "
               << Number(o, "Height", h) << ");\n";
    }
    // Builds a braced list to follow a type name such as QStringList. The comma after the last
    // item is allowed there, and a missing setting gives {}, an empty list.
    std::string Items(const Object& o, const std::string& name) const
    {
        std::string list = "{";
        if (const Setting* s = Find(o, name))
            for (const Value& v : s->value.items)
                list += Quote(v.utf8) + ", ";
        return list + "}";
    }
    // An event bound to a handler runs one that does nothing.
    void Handler(const Object& o, const std::string& event, const std::string& var,
                 const std::string& signal)
    {
        // Only the presence of the event counts; the handler's name is not used. The connection is
        // still made, so the replica bears its cost.
        if (Has(o, event))
            *body_ << "    QObject::connect(" << var << ", &" << signal << ", [] {});\n";
    }

    void FormHead(const Object& form, bool main)
    {
        auto& b = *body_;
        // A form is measured either by its client area or by its outer frame. ClientWidth decides
        // for both dimensions, and the flag passed along tells the window which kind of size it
        // was given.
        const bool clientSized = Has(form, "ClientWidth");
        const std::string border = Word(form, "BorderStyle", "bsSizeable");
        const std::string position = Word(form, "Position", "poDesigned");
        b << "    auto* w = new replica::Window(" << Number(form, "Left", 0) << ", "
          << Number(form, "Top", 0) << ", "
          << (clientSized ? Number(form, "ClientWidth", 0) : Number(form, "Width", 320)) << ", "
          << (clientSized ? Number(form, "ClientHeight", 0) : Number(form, "Height", 240)) << ", "
          << (clientSized ? "true" : "false") << ", " << (border == "bsSizeable" ? "false" : "true")
          << ", " << (position == "poDefault" ? "false" : "true") << ");\n";
        b << "    w->setWindowTitle("
          << Quote(Find(form, "Caption") ? Find(form, "Caption")->value.utf8 : "") << ");\n";
        // The form inherits from the default Font, and nothing is emitted when it matches that.
        // Entry 0 is also what controls placed directly on the form inherit.
        fonts_[0] = FontOf(form, Font());
        if (!(fonts_[0] == Font()))
            b << "    w->setFont(" << FontExpr(fonts_[0]) << ");\n";
        if (fonts_[0].colour != Font().colour)
            b << "    replica::SetTextColour(w, " << ColourValue(fonts_[0].colour) << ");\n";
        rtl_[0] = Word(form, "BiDiMode", "") == "bdRightToLeft";
        if (rtl_[0])
            b << "    w->setLayoutDirection(Qt::RightToLeft);\n";
        b << "    replica::Fill(w->client, QPalette::Window, "
          << ColourValue(Word(form, "Color", "clBtnFace")) << ");\n";
        const std::string style = Word(form, "FormStyle", "fsNormal");
        // The MDI area is a child of the client widget and gets the form's colour as its own
        // background, since it would otherwise cover the colour filled in above.
        if (style == "fsMDIForm")
            b << "    w->mdi = new QMdiArea(w->client);\n"
              << "    w->mdi->setBackground(replica::Colour("
              << ColourValue(Word(form, "Color", "clBtnFace")) << "));\n";
        // These three flags are remembered for References, which writes the code that places and
        // shows the window at the end. The main window is never marked visible here, as the
        // generated main shows it itself.
        mdiChild_ = style == "fsMDIChild";
        visible_ = Number(form, "Visible", 0) == 1 && !main;
        maximized_ = Word(form, "WindowState", "") == "wsMaximized";
    }

    // The parent widget of object i.
    std::string ParentWidget(int i) const
    {
        const int p = (*objects_)[size_t(i)].parent;
        // Objects directly on the form sit on its client widget, not on the window itself. Others
        // use the parent's variable, which is its object number: parent 3 gives o3.
        if (p <= 0)
            return "w->client";
        return "o" + std::to_string(p);
    }

    // Emits creation, settings, geometry and handlers for object i according to its kind. Each
    // variable is named after the object's number, so names are unique within the function, and
    // marked maybe_unused because many are not mentioned again.
    void Control(int i)
    {
        const ::Object& o = (*objects_)[size_t(i)];
        const std::string v = "o" + std::to_string(i);
        const std::string parent = ParentWidget(i);
        // Matches ParentWidget: a parent below 0 counts as the form, so fonts_ and rtl_ are
        // indexed at 0.
        const int p = std::max(0, o.parent);
        auto& b = *body_;
        const std::string caption =
            Find(o, "Caption") ? Quote(Find(o, "Caption")->value.utf8) : "QString()";
        const std::string& k = o.kind;
        if (k == "TButton" || k == "TBitBtn") {
            b << "    [[maybe_unused]] auto* " << v << " = new QPushButton(" << caption << ", "
              << parent << ");\n"
              << "    " << v << "->setAutoDefault(false);\n";
            // The braces in the generated code confine the name glyph, so several buttons in one
            // function can each declare it.
            if (const Setting* g = Find(o, "Glyph")) {
                b << "    {\n        const QImage glyph = " << Picture(g->value.utf8) << ";\n"
                  << "        " << v << "->setIcon(QIcon(QPixmap::fromImage(glyph)));\n"
                  << "        " << v << "->setIconSize(glyph.size());\n    }\n";
            }
            Geometry(o, v, 75, 25);
            Common(i, v, p);
            Handler(o, "OnClick", v, "QPushButton::clicked");
        } else if (k == "TEdit") {
            b << "    [[maybe_unused]] auto* " << v << " = new QLineEdit(" << parent << ");\n";
            if (const Setting* t = Find(o, "Text"))
                b << "    " << v << "->setText(" << Quote(t->value.utf8) << ");\n";
            Geometry(o, v, 121, 21);
            Common(i, v, p);
            // Follows Common because it needs the resolved direction. Qt swaps left and right in a
            // right-to-left widget; AlignAbsolute stops that, so the side named here is the one
            // used.
            b << "    " << v << "->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | Qt::Align"
              << (rtl_[size_t(i)] ? "Right" : "Left") << ");\n";
            if (Number(o, "AutoSelect", 1))
                b << "    new replica::SelectOnEntry(" << v << ");\n";
            if (Has(o, "PasswordChar"))
                b << "    " << v << "->setEchoMode(QLineEdit::Password);\n";
            if (Has(o, "Color"))
                b << "    replica::Fill(" << v << ", QPalette::Base, "
                  << ColourValue(Word(o, "Color", "")) << ");\n";
            Handler(o, "OnChange", v, "QLineEdit::textChanged");
        } else if (k == "TLabel") {
            b << "    [[maybe_unused]] auto* " << v << " = new QLabel(" << caption << ", " << parent
              << ");\n";
            // Comes before the sizing, unlike in most other kinds: the direction it resolves is an
            // argument of FitLabel, and the font is then already set on the label.
            Common(i, v, p);
            b << "    " << v << "->setAlignment(Qt::AlignTop | Qt::AlignAbsolute | Qt::Align"
              << (rtl_[size_t(i)] ? "Right" : "Left") << ");\n";
            if (Has(o, "Color"))
                b << "    replica::Fill(" << v << ", QPalette::Window, "
                  << ColourValue(Word(o, "Color", "")) << ");\n";
            // AutoSize is on unless switched off. Such a label is given its position and described
            // width but no height; a fixed one takes the ordinary geometry.
            if (Number(o, "AutoSize", 1))
                b << "    replica::FitLabel(" << v << ", " << Number(o, "Left", 0) << ", "
                  << Number(o, "Top", 0) << ", " << Number(o, "Width", 0) << ", "
                  << (rtl_[size_t(i)] ? "true" : "false") << ");\n";
            else
                Geometry(o, v, 65, 17);
        } else if (k == "TListBox") {
            b << "    [[maybe_unused]] auto* " << v << " = new QListWidget(" << parent << ");\n"
              << "    " << v << "->addItems(QStringList" << Items(o, "Items") << ");\n";
            // The list is filled before it is sorted, since sortItems orders the items present at
            // the time of the call.
            if (Number(o, "MultiSelect", 0))
                b << "    " << v << "->setSelectionMode(QAbstractItemView::ExtendedSelection);\n";
            if (Number(o, "Sorted", 0))
                b << "    " << v << "->sortItems();\n";
            Geometry(o, v, 121, 97);
            Common(i, v, p);
            Handler(o, "OnClick", v, "QListWidget::itemClicked");
        } else if (k == "TCheckBox" || k == "TRadioButton") {
            const std::string qt = k == "TCheckBox" ? "QCheckBox" : "QRadioButton";
            b << "    [[maybe_unused]] auto* " << v << " = new " << qt << "(" << caption << ", "
              << parent << ");\n";
            if (Number(o, "AllowGrayed", 0))
                b << "    " << v << "->setTristate(true);\n";
            if (Number(o, "Checked", 0))
                b << "    " << v << "->setChecked(true);\n";
            Geometry(o, v, 97, 17);
            Common(i, v, p);
            Handler(o, "OnClick", v, qt + "::clicked");
        } else if (k == "TGroupBox" || k == "TRadioGroup") {
            b << "    [[maybe_unused]] auto* " << v << " = new replica::CaptionBox(" << caption << ", "
              << parent << ");\n";
            Geometry(o, v, 185, 105);
            Common(i, v, p);
            if (k == "TRadioGroup") {
                // The block keeps the vector radios local, so a window can hold several groups.
                // The buttons are children of the box and in item order, which lets ItemIndex pick
                // one directly; -1, the default, leaves all unchecked.
                b << "    {\n        std::vector<QRadioButton*> radios;\n"
                  << "        for (const QString& item : QStringList" << Items(o, "Items") << ")\n"
                  << "            radios.push_back(new QRadioButton(item, " << v << "));\n"
                  << "        replica::ArrangeRadios(" << v << ", radios, "
                  << (rtl_[size_t(i)] ? "true" : "false") << ");\n";
                const int index = Number(o, "ItemIndex", -1);
                if (index >= 0)
                    b << "        radios[" << index << "]->setChecked(true);\n";
                b << "    }\n";
            }
        } else if (k == "TPanel") {
            b << "    [[maybe_unused]] auto* " << v << " = new QFrame(" << parent << ");\n";
            const std::string bevel = Word(o, "BevelOuter", "bvRaised");
            // bvNone and bvSpace draw no frame. Of the rest, only bvLowered is sunken.
            b << "    " << v << "->setFrameShape(QFrame::"
              << (bevel == "bvNone" || bevel == "bvSpace" ? "NoFrame" : "Panel") << ");\n"
              << "    " << v
              << "->setFrameShadow(QFrame::" << (bevel == "bvLowered" ? "Sunken" : "Raised")
              << ");\n"
              << "    replica::Fill(" << v << ", QPalette::Window, "
              << ColourValue(Word(o, "Color", "clBtnFace")) << ");\n";
            Geometry(o, v, 185, 41);
            Common(i, v, p);
            // A panel has no caption of its own in Qt, so a centred label covers it, less one
            // pixel on each side. It reads the panel's rectangle once, hence after Geometry.
            b << "    {\n        auto* caption = new QLabel(" << caption << ", " << v << ");\n"
              << "        caption->setAlignment(Qt::AlignCenter);\n"
              << "        caption->setGeometry(" << v << "->rect().adjusted(1, 1, -1, -1));\n"
              << "    }\n";
        } else if (k == "TComboBox" || k == "TComboBoxEx") {
            b << "    [[maybe_unused]] auto* " << v << " = new QComboBox(" << parent << ");\n";
            const std::string style =
                Word(o, "Style", k == "TComboBox" ? "csDropDown" : "csExDropDown");
            // Both kinds can be typed into by default; only the two list styles leave the box
            // non-editable.
            if (style != "csDropDownList" && style != "csExDropDownList")
                b << "    " << v << "->setEditable(true);\n";
            const Setting* items = Find(o, k == "TComboBox" ? "Items" : "ItemsEx");
            const Setting* images = Find(o, "ItemImages");
            const std::string list = Has(o, "Images") ? Word(o, "Images", "") : "";
            std::vector<std::string> texts;
            if (items)
                for (const Value& item : items->value.items)
                    texts.push_back(item.utf8);
            // Sorted here by byte value, before any line is written, so the generated program adds
            // the items already in order.
            if (Number(o, "Sorted", 0))
                std::sort(texts.begin(), texts.end());
            for (size_t n = 0; n < texts.size(); ++n) {
                const bool icon = !list.empty() && images && n < images->value.items.size();
                if (icon) {
                    // Held back until References, because the image list is a local variable that
                    // may be declared further down the function than this control. The line
                    // indexes that list with the image number given for item n.
                    iconUsers_.push_back("    " + v + "->addItem(QIcon(QPixmap::fromImage(" + list +
                                         "[" + images->value.items[n].text + "])), " +
                                         Quote(texts[n]) + ");\n");
                } else {
                    b << "    " << v << "->addItem(" << Quote(texts[n]) << ");\n";
                }
            }
            if (!list.empty())
                iconUsers_.push_back("    " + v + "->setIconSize(QSize(16, 16));\n");
            if (Has(o, "Text"))
                b << "    " << v << "->setEditText(" << Quote(Find(o, "Text")->value.utf8)
                  << ");\n";
            Geometry(o, v, 145, 21);
            Common(i, v, p);
            Handler(o, "OnChange", v, "QComboBox::currentIndexChanged");
        } else if (k == "TListView") {
            b << "    [[maybe_unused]] auto* " << v << " = new QListWidget(" << parent << ");\n"
              << "    " << v << "->setViewMode(QListView::IconMode);\n"
              << "    " << v << "->setIconSize(QSize(16, 16));\n"
              << "    " << v << "->setGridSize(QSize(64, 50));\n"
              << "    " << v << "->setFlow(QListView::LeftToRight);\n"
              << "    " << v << "->setWrapping(true);\n"
              << "    " << v << "->setMovement(QListView::Static);\n"
              << "    " << v << "->setResizeMode(QListView::Adjust);\n"
              << "    " << v << "->setSpacing(0);\n";
            const Setting* items = Find(o, "Items");
            const Setting* images = Find(o, "ItemImages");
            const std::string list = Word(o, "LargeImages", "");
            if (items)
                for (size_t n = 0; n < items->value.items.size(); ++n) {
                    // An item gets a picture only when the view names an image list and has an
                    // image number at that position. As with combo boxes, such lines wait until
                    // the list is declared.
                    if (!list.empty() && images && n < images->value.items.size())
                        iconUsers_.push_back("    new QListWidgetItem(QIcon(QPixmap::fromImage(" +
                                             list + "[" + images->value.items[n].text + "])), " +
                                             Quote(items->value.items[n].utf8) + ", " + v + ");\n");
                    else
                        b << "    new QListWidgetItem(" << Quote(items->value.items[n].utf8) << ", "
                          << v << ");\n";
                }
            Geometry(o, v, 250, 150);
            Common(i, v, p);
        } else if (k == "TScrollBar") {
            // Orientation also swaps the default size: 17 by 121 when vertical, 121 by 17 when
            // horizontal.
            const bool vertical = Word(o, "Kind", "sbHorizontal") == "sbVertical";
            b << "    [[maybe_unused]] auto* " << v
              << " = new QScrollBar(Qt::" << (vertical ? "Vertical" : "Horizontal") << ", "
              << parent << ");\n"
              << "    " << v << "->setRange(" << Number(o, "Min", 0) << ", "
              << Number(o, "Max", 100) - std::max(0, Number(o, "PageSize", 0) - 1) << ");\n"
              << "    " << v << "->setValue(" << Number(o, "Position", 0) << ");\n"
              << "    " << v << "->setSingleStep(" << Number(o, "SmallChange", 1) << ");\n"
              << "    " << v << "->setPageStep(" << Number(o, "LargeChange", 1) << ");\n";
            Geometry(o, v, vertical ? 17 : 121, vertical ? 121 : 17);
            Common(i, v, p);
            Handler(o, "OnChange", v, "QScrollBar::valueChanged");
        } else if (k == "TProgressBar") {
            // The range goes first, since a value outside the current range is not accepted by the
            // bar.
            b << "    [[maybe_unused]] auto* " << v << " = new QProgressBar(" << parent << ");\n"
              << "    " << v << "->setRange(" << Number(o, "Min", 0) << ", "
              << Number(o, "Max", 100) << ");\n"
              << "    " << v << "->setValue(" << Number(o, "Position", 0) << ");\n"
              << "    " << v << "->setTextVisible(false);\n";
            Geometry(o, v, 150, 16);
            Common(i, v, p);
        } else if (k == "TShape") {
            static const std::map<std::string, std::string> shapes = {
                {"stRectangle", "Rectangle"}, {"stSquare", "Square"},
                {"stRoundRect", "RoundRect"}, {"stRoundSquare", "RoundSquare"},
                {"stEllipse", "Ellipse"},     {"stCircle", "Circle"}};
            // An unlisted shape name makes at() throw, which stops the run with an error instead
            // of drawing something else.
            b << "    [[maybe_unused]] auto* " << v << " = new replica::Shape(" << parent
              << ", replica::Shape::" << shapes.at(Word(o, "Shape", "stRectangle")) << ", "
              << ColourValue(Word(o, "Brush.Color", "clWhite")) << ", "
              << ColourValue(Word(o, "Pen.Color", "clBlack")) << ", " << Number(o, "Pen.Width", 1)
              << ");\n";
            Geometry(o, v, 65, 65);
            Common(i, v, p);
        } else if (k == "TImage") {
            const Setting* pic = Find(o, "Picture");
            b << "    [[maybe_unused]] auto* " << v << " = new replica::Image(" << parent << ", "
              << (pic ? Picture(pic->value.utf8) : "QImage()") << ", "
              << (Number(o, "Stretch", 0) ? "true" : "false") << ");\n";
            Geometry(o, v, 105, 105);
            Common(i, v, p);
        } else if (k == "TTimer") {
            // Not a widget, so it has neither geometry nor the common settings; Enabled is handled
            // here and means running. The window owns the timer, and the interval is in
            // milliseconds.
            b << "    [[maybe_unused]] auto* " << v << " = new QTimer(w);\n"
              << "    " << v << "->setInterval(" << Number(o, "Interval", 1000) << ");\n"
              << "    QObject::connect(" << v << ", &QTimer::timeout, [] {});\n";
            if (Number(o, "Enabled", 1))
                b << "    " << v << "->start();\n";
        } else if (k == "TImageList") {
            // Named after the object rather than its number, since combo boxes and list views
            // refer to the list by name. It lives until the function returns, which is long enough
            // because the icons are made from it before then.
            b << "    std::vector<QImage> " << o.name << ";\n";
            if (const Setting* pics = Find(o, "Pictures"))
                for (const Value& pic : pics->value.items)
                    b << "    " << o.name << ".push_back(" << Picture(pic.utf8) << ");\n";
        } else if (k == "TMainMenu") {
            // Created with the window as owner; References attaches it if the form names it as its
            // menu. Registering the variable in menus_ is what lets the items below find their
            // host.
            b << "    [[maybe_unused]] auto* " << v << " = new QMenuBar(w);\n";
            Common(i, v, p);
            menus_[i] = v;
        } else if (k == "TPopupMenu") {
            b << "    [[maybe_unused]] auto* " << v << " = new QMenu(w);\n";
            Common(i, v, p);
            menus_[i] = v;
        } else if (k == "TMenuItem") {
            MenuItem(i, v);
        } else {
            // the dialogs are made when a handler opens them
            b << "    // " << o.name << ": " << k << ", made when a handler opens it\n";
        }
    }

    void MenuItem(int i, const std::string& v)
    {
        const ::Object& o = (*objects_)[size_t(i)];
        auto& b = *body_;
        const std::string caption = Find(o, "Caption") ? Find(o, "Caption")->value.utf8 : "";
        // The parent must already be registered as a menu or a submenu, or at() throws. The
        // reference stays valid when an entry is added below, as a std::map does not move its
        // elements.
        const std::string& host = menus_.at(o.parent);
        // Looks ahead through all objects for a child, because the choice between addMenu and
        // addAction has to be made before the children are reached. The two return different
        // types, and only a menu can take further items.
        const bool hasItems = [&] {
            for (const ::Object& other : *objects_)
                if (other.parent == i)
                    return true;
            return false;
        }();
        // A lone dash stands for a separator. It gets no variable, so nothing may refer to it
        // later.
        if (caption == "-") {
            b << "    " << host << "->addSeparator();\n";
            return;
        }
        if (hasItems) {
            b << "    [[maybe_unused]] auto* " << v << " = " << host << "->addMenu("
              << Quote(caption) << ");\n";
            // Registered so that its own items find it; menus can be nested to any depth this way.
            // Bitmap and OnClick are not read for a submenu.
            menus_[i] = v;
            return;
        }
        b << "    [[maybe_unused]] auto* " << v << " = " << host << "->addAction(" << Quote(caption)
          << ");\n";
        if (const Setting* bm = Find(o, "Bitmap"))
            b << "    " << v << "->setIcon(QIcon(QPixmap::fromImage(" << Picture(bm->value.utf8)
              << ")));\n";
        Handler(o, "OnClick", v, "QAction::triggered");
    }

    // Settings that name other objects, once every object exists.
    void References()
    {
        auto& b = *body_;
        // Every image list has been declared by now, so the held-back icon lines can be written.
        // The vector is then emptied, or the next window would repeat them.
        for (const std::string& line : iconUsers_)
            b << line;
        iconUsers_.clear();
        const ::Object& form = (*objects_)[0];
        for (size_t i = 1; i < objects_->size(); ++i) {
            const ::Object& o = (*objects_)[i];
            // The form refers to its menus by name, while the code needs the numbered variable, so
            // each menu's name is compared with the form's setting.
            if (o.kind == "TMainMenu" && Word(form, "Menu", "") == o.name)
                b << "    w->SetMenuBar(o" << i << ");\n";
            // The signal reports the click in the client widget's coordinates, but popup wants
            // screen coordinates, hence the mapping. The lambda captures two pointers by value, so
            // it can outlive the Build_ function.
            if (o.kind == "TPopupMenu" && Word(form, "PopupMenu", "") == o.name)
                b << "    w->client->setContextMenuPolicy(Qt::CustomContextMenu);\n"
                  << "    QObject::connect(w->client, &QWidget::customContextMenuRequested, "
                  << "[w, m = o" << i
                  << "](QPoint at) { m->popup(w->client->mapToGlobal(at)); });\n";
        }
        // An MDI child is wrapped in a subwindow of the host's area, and it is that wrapper which
        // gets the title and is shown. The emitted check covers a null host, as the first window
        // has, and a host without an MDI area.
        if (mdiChild_) {
            b << "    if (host && host->mdi) {\n"
              << "        QMdiSubWindow* sub = host->mdi->addSubWindow(w);\n"
              << "        sub->setWindowTitle(w->windowTitle());\n";
            if (visible_)
                b << "        " << (maximized_ ? "sub->showMaximized();" : "sub->show();") << "\n";
            b << "    }\n";
        } else {
            b << "    w->Place();\n";
            if (visible_)
                b << "    w->show();\n";
        }
        // Keys are object numbers, which start again in the next description; stale entries would
        // let an item attach to a variable of another function.
        menus_.clear();
    }

    std::ostream& out_;
    std::ostringstream* body_ = nullptr;
    const std::vector<::Object>* objects_ = nullptr;
    // Resolved font of each object, by object number; rtl_ below holds the direction in the same
    // way.
    std::vector<Font> fonts_;
    std::vector<bool> rtl_;
    // Variable name of each menu bar, popup menu and submenu, by object number.
    std::map<int, std::string> menus_;
    std::vector<std::string> iconUsers_;
    std::vector<std::string> windows_;
    std::string dir_;
    int pictureCount_ = 0;
    bool mdiChild_ = false, visible_ = false, maximized_ = false;
};
} // namespace

// Returns 2 for wrong usage and 1 for a failed read, translation or write.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: replicagen OUT.cpp FORM...\n");
        return 2;
    }
    std::ostringstream windows;
    Writer writer(windows);
    // Kept outside the try block so that the handlers can name the description being worked on.
    std::string current;
    try {
        // The first description is the main window, and its place in the arguments also makes it
        // the host of the others.
        for (int i = 2; i < argc; ++i) {
            current = argv[i];
            writer.Window(current, i == 2);
        }
    } catch (const FormError& e) {
        // A FormError carries the line within the description, so it has a handler of its own
        // ahead of the general one.
        std::fprintf(stderr, "%s:%d: %s\n", current.c_str(), e.line, e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", current.c_str(), e.what());
        return 1;
    }
    // Opened only after every description has been translated, so an error in one of them leaves
    // an existing output file untouched.
    std::ofstream out(argv[1]);
    // The order matters: the picture arrays precede the functions that use them, and both sit in
    // an unnamed namespace that closes before main is written.
    out << "// Generated by replicagen from the program's window descriptions: the same windows\n"
        << "// in plain Qt Widgets.\n#include \"replica.h\"\n#include \"shell/icons.h\"\n\n"
        << "namespace {\n"
        << writer.pictures << "\n"
        << windows.str() << "} // namespace\n\n";
    writer.Main(out);
    // The stream stays in a failed state once opening or writing has gone wrong, so this one test
    // covers the earlier steps.
    return out ? 0 : 1;
}
