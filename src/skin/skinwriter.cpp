// Writing a skin stream by the writer rules: fixed property order, the tag each value gets, and
// only the properties that differ from what a reader would assume.
#include "skin/skinformat.h"
#include "skin/skinstream.h"

#include <tuple>

namespace tlv {
namespace {

using namespace skinstream;

void writeProperty(ByteWriter& w, std::string_view name) {
    w.shortString(name);
}

// The four place properties are written every time and in this order, each as its name followed by
// an integer, unlike the writeOwn properties, which may be left out.
void writePlace(ByteWriter& w, const SkinPlace& place) {
    writeProperty(w, "Left");
    writeInteger(w, place.left);
    writeProperty(w, "Top");
    writeInteger(w, place.top);
    writeProperty(w, "Width");
    writeInteger(w, place.width);
    writeProperty(w, "Height");
    writeInteger(w, place.height);
}

// A skin with no picture writes no Picture.Data. Otherwise the payload is the graphic class as a
// short string, then the byte count as 32 bits, then the bytes. The reserve covers the picture,
// the class name and five bytes more, so the buffer is not regrown.
void writeOwn(ByteWriter& w, const SkinImage& image) {
    if (image.picture.empty()) return;
    if (image.picture.bytes.size() > kMaxSkinFileBytes)
        throw SkinError(SkinError::Kind::fileError, "Picture is too large for a skin file");
    ByteWriter data;
    data.reserve(image.picture.bytes.size() + image.picture.graphicClass.size() + 5);
    data.shortString(image.picture.graphicClass);
    data.u32(static_cast<std::uint32_t>(image.picture.bytes.size()));
    data.bytes(image.picture.bytes);
    writeProperty(w, "Picture.Data");
    writeBinary(w, data.take());
}

// A label that uses its parent's font writes nothing here. A label with its own font writes all
// five font properties, then ParentFont set to false.
void writeOwn(ByteWriter& w, const SkinLabel& label) {
    if (!label.ownFont) return;
    const SkinFont& f = label.font;
    writeProperty(w, "Font.Charset");
    writeCharset(w, f.charset);
    writeProperty(w, "Font.Color");
    writeColor(w, f.color);
    writeProperty(w, "Font.Height");
    writeInteger(w, f.height);
    writeProperty(w, "Font.Name");
    writeText(w, f.name);
    writeProperty(w, "Font.Style");
    writeFontStyle(w, f.style);
    writeProperty(w, "ParentFont");
    writeBoolean(w, false);
}

void writeOwn(ByteWriter& w, const SkinShape& shape) {
    if (shape.brushColor == kColorWhite) return;
    writeProperty(w, "Brush.Color");
    writeColor(w, shape.brushColor);
}

void writeOwn(ByteWriter& w, const SkinProgressBar& bar) {
    if (bar.barColor == kColorHighlight) return;
    writeProperty(w, "BarColor");
    writeColor(w, bar.barColor);
}

// Writes a child element: its class name, an empty name byte, its place, its own properties, and
// then two zero bytes that close its property list and its empty child list. The place is read as
// a SkinPlace, so Object must be one.
template <class Object> void writeNested(ByteWriter& w, const Object& object) {
    w.shortString(Object::kClassName);
    w.byte(0); // name
    writePlace(w, object);
    writeOwn(w, object);
    w.byte(0); // end of properties
    w.byte(0); // no children
}

// The visitor that Kind::describe calls with each field. The value is written by its C++ type
// alone and the SkinField is ignored, so the stream follows the order in which describe hands out
// the fields.
class SequenceWriter {
public:
    explicit SequenceWriter(ByteWriter& w) : w_(w) {}

    void operator()(SkinField, int v) { writeInteger(w_, v); }
    void operator()(SkinField, bool v) { writeBoolean(w_, v); }
    void operator()(SkinField, const SkinLabel& v) { writeNested(w_, v); }
    void operator()(SkinField, const SkinImage& v) { writeNested(w_, v); }
    void operator()(SkinField, const SkinShape& v) { writeNested(w_, v); }
    void operator()(SkinField, const SkinProgressBar& v) { writeNested(w_, v); }
    // The author text goes through cutAuthor before it is written.
    void operator()(SkinField, SkinAuthor<const std::string> author) {
        writeText(w_, cutAuthor(author.text));
    }

private:
    ByteWriter& w_;
};

// Pictures dominate a skin's size; reserving for them avoids regrowing a large buffer.
struct PictureBytes {
    // The estimate starts at 256, adds 64 for each field and adds the picture bytes for each
    // image. For example, ten fields, one of them an image of 50,000 bytes, give 256 + 640 +
    // 50,000 = 50,896.
    std::size_t total = 256;
    template <class T> void operator()(SkinField, const T&) { total += 64; }
    void operator()(SkinField, const SkinImage& v) { total += 64 + v.picture.bytes.size(); }
};

} // namespace

// Walks describe twice: first to size the buffer, then to write the signature, the root's class
// name, an empty name, "qs" and the fields, followed by the root's two closing zero bytes.
template <class Kind> std::string writeSkin(const Kind& skin) {
    PictureBytes size;
    Kind::describe(skin, size);
    ByteWriter w;
    w.reserve(size.total);
    w.bytes(skinstream::kSignature);
    w.shortString(Kind::kClassName);
    w.byte(0); // name
    w.shortString("qs");
    SequenceWriter writer(w);
    Kind::describe(skin, writer);
    w.byte(0); // end of the root's properties
    w.byte(0); // no children
    return w.take();
}

// std::visit calls the writeSkin instantiation for the kind the variant holds.
std::string writeAnySkin(const AnySkin& skin) {
    return std::visit([](const auto& s) { return writeSkin(s); }, skin);
}

// Every kind of AnySkin gets its writer here, as the reader does (skinreader.cpp).
template <class Variant> struct SkinWriters;
// Taking &writeSkin<Kinds> for every kind in the variant makes the explicit instantiation below
// compile a writer for each of them. A kind that cannot be written then fails the build.
template <class... Kinds> struct SkinWriters<std::variant<Kinds...>> {
    static constexpr std::tuple<std::string (*)(const Kinds&)...> all{&writeSkin<Kinds>...};
};
template struct SkinWriters<AnySkin>;

} // namespace tlv
