// Reading a skin stream: the root record, the kind's sequence and the nested object records.
#include "skin/skinformat.h"
#include "skin/skinstream.h"

#include <tuple>

namespace tlv {
namespace {

using namespace skinstream;

void skipObject(ByteReader& r, int depth);

// Flags byte (0xF0 … 0xFF) of an inherited, positioned or inline record; the position is an integer.
void skipPrefix(ByteReader& r) {
    if (r.peek() < 0xF0) return;
    std::uint8_t flags = r.byte() & 0x0F;
    if (flags & 2) readInteger(r);
}

void skipChildren(ByteReader& r, int depth) {
    while (r.peek() != 0) skipObject(r, depth + 1);
    r.byte();
}

void skipObject(ByteReader& r, int depth) {
    if (depth > kMaxNesting) throw SkinError::invalidStreamFormat();
    skipPrefix(r);
    r.shortString(); // class
    r.shortString(); // name
    while (!r.shortString().empty()) skipValue(r, depth);
    skipChildren(r, depth);
}

bool isProperty(std::string_view name, std::string_view wanted) {
    return equalsIgnoringCase(name, wanted);
}

bool applyPlace(ByteReader& r, std::string_view name, SkinPlace& place) {
    if (isProperty(name, "Left"))
        place.left = readInteger(r);
    else if (isProperty(name, "Top"))
        place.top = readInteger(r);
    else if (isProperty(name, "Width"))
        place.width = readInteger(r);
    else if (isProperty(name, "Height"))
        place.height = readInteger(r);
    else
        return false;
    return true;
}

// The binary value holds a short string naming the picture class, a 32-bit count and the file.
SkinPicture readPicture(ByteReader& r) {
    ByteReader data(readBinary(r));
    SkinPicture picture;
    picture.graphicClass = std::string(data.shortString());
    picture.bytes = std::string(data.take(data.u32()));
    return picture;
}

bool applyOwn(ByteReader& r, std::string_view name, SkinImage& image) {
    if (!isProperty(name, "Picture.Data")) return false;
    image.picture = readPicture(r);
    return true;
}

bool applyOwn(ByteReader& r, std::string_view name, SkinLabel& label) {
    SkinFont& f = label.font;
    if (isProperty(name, "Font.Charset"))
        f.charset = readCharset(r);
    else if (isProperty(name, "Font.Color"))
        f.color = readColor(r);
    else if (isProperty(name, "Font.Height"))
        f.height = readInteger(r);
    else if (isProperty(name, "Font.Name"))
        f.name = readText(r);
    else if (isProperty(name, "Font.Orientation"))
        f.orientation = readInteger(r);
    else if (isProperty(name, "Font.Pitch"))
        f.pitch = readPitch(r);
    else if (isProperty(name, "Font.Style"))
        f.style = readFontStyle(r);
    else
        return false;
    label.ownFont = true;
    return true;
}

bool applyOwn(ByteReader& r, std::string_view name, SkinShape& shape) {
    if (!isProperty(name, "Brush.Color")) return false;
    shape.brushColor = readColor(r);
    return true;
}

bool applyOwn(ByteReader& r, std::string_view name, SkinProgressBar& bar) {
    if (!isProperty(name, "BarColor")) return false;
    bar.barColor = readColor(r);
    return true;
}

// A nested record starts from the values its place has at creation (a fresh skin's member);
// a record of another class than its place expects is refused, its properties would mean
// something else.
template <class Object> void readNested(ByteReader& r, Object& object) {
    skipPrefix(r);
    if (!equalsIgnoringCase(r.shortString(), Object::kClassName)) throw SkinError::invalidPropertyValue();
    r.shortString(); // name, empty in skins
    Object fresh = object;
    for (;;) {
        std::string_view name = r.shortString();
        if (name.empty()) break;
        if (!applyPlace(r, name, fresh) && !applyOwn(r, name, fresh)) skipValue(r);
    }
    skipChildren(r, 0);
    object = std::move(fresh);
}

class SequenceReader {
public:
    explicit SequenceReader(ByteReader& r) : r_(r) {}

    void operator()(SkinField, int& v) { v = readInteger(r_); }
    void operator()(SkinField, bool& v) { v = readBoolean(r_); }
    void operator()(SkinField, SkinLabel& v) { readNested(r_, v); }
    void operator()(SkinField, SkinImage& v) { readNested(r_, v); }
    void operator()(SkinField, SkinShape& v) { readNested(r_, v); }
    void operator()(SkinField, SkinProgressBar& v) { readNested(r_, v); }
    void operator()(SkinField, SkinAuthor<std::string> author) { author.text = cutAuthor(readText(r_)); }

private:
    ByteReader& r_;
};

} // namespace

template <class Kind> void readSkin(std::string_view bytes, Kind& skin) {
    if (!bytes.starts_with(kSignature)) throw SkinError::invalidStreamFormat();
    ByteReader r(bytes.substr(kSignature.size()));
    skipPrefix(r);
    r.shortString(); // root class name: the kind comes from the caller, not the file
    r.shortString(); // name
    Kind result;
    for (;;) {
        std::string_view name = r.shortString();
        if (name.empty()) break;
        if (equalsIgnoringCase(name, "qs")) {
            SequenceReader reader(r);
            Kind::describe(result, reader);
        } else {
            skipValue(r);
        }
    }
    skipChildren(r, 0);
    skin = std::move(result);
}

AnySkin readAnySkin(SkinKind kind, std::string_view bytes) {
    AnySkin skin = createSkin(kind);
    std::visit([&](auto& s) { readSkin(bytes, s); }, skin);
    return skin;
}

// Every kind of AnySkin gets its reader here, so a new kind needs no line of its own: instantiating
// this class takes the address of readSkin for each alternative, which emits them all.
template <class Variant> struct SkinReaders;
template <class... Kinds> struct SkinReaders<std::variant<Kinds...>> {
    static constexpr std::tuple<void (*)(std::string_view, Kinds&)...> all{&readSkin<Kinds>...};
};
template struct SkinReaders<AnySkin>;

} // namespace tlv
