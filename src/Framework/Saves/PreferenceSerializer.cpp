/*
 * Turns a SavedRecord into one binary class record and back, wrapped in Base64 so that it fits a
 * string preference. Serialize and Deserialize go through the same layout in the same order, so a
 * change to one needs its match in the other. Writer appends to a string; Reader consumes a view
 * from the front and throws a DamagedSave at the first thing that does not fit.
 */
#include "Framework/Saves/PreferenceSerializer.h"

#include <array>
#include <bit>
#include <cstdint>

#include "Engine/Platform/Preferences.h"
#include "Framework/Saves/Base64.h"

namespace Kvo::PreferenceSerializer {
namespace {

// The codes of MS-NRBF.
enum Code : std::uint8_t {
    // The groups number different things: records, kinds of member and primitive types. So 0 and
    // 11 each occur twice, and the position in the bytes tells which is meant.
    SerializationHeader = 0,
    ClassWithMembersAndTypes = 5,
    MessageEnd = 11,
    BinaryLibrary = 12,

    Primitive = 0,

    Boolean = 1,
    Int32 = 8,
    Single = 11,
};

/// In the order of the alternatives of a member's value.
constexpr std::array primitiveTypes = {Boolean, Int32, Single};

constexpr int rootId = 1;
constexpr int libraryId = 2;
constexpr std::string_view libraryName = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class Writer {
public:
    void Byte(std::uint8_t value) { bytes += static_cast<char>(value); }
    void Value(bool value) { Byte(value ? 1 : 0); }
    // Copies the bits, so the float comes back exactly: 1.0 goes out as the int 0x3F800000.
    void Value(float value) { Value(std::bit_cast<int>(value)); }

    void Value(int value) {
        // Lowest byte first on any machine: 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    }

    /// The length goes first, seven bits to the byte.
    void Text(std::string_view text) {
        std::size_t length = text.size();
        // The high bit says that more follows: 300 becomes 172 (44 with the high bit) and 2, which
        // Text reads back as 44 + 2 * 128.
        for (; length >= 128; length >>= 7) Byte(static_cast<std::uint8_t>(length | 128));
        Byte(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    std::string bytes;
};

void Require(bool condition) {
    if (!condition) throw DamagedSave("it is no record of a saved object");
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    std::uint8_t Byte() { return Take(1)[0]; }

    int Int() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
        return static_cast<int>(value);
    }

    std::string Text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five bytes, with shifts from 0 to 28; a sixth is refused.
            Require(shift < 35);
            const std::uint8_t byte = Byte();
            length |= std::uint64_t{byte & 127u} << shift;
            if (byte < 128) return std::string(Take(length));
        }
    }

    decltype(SavedRecord::Member::value) Value(std::uint8_t type) {
        if (type == Boolean) return Byte() != 0;
        if (type == Int32) return Int();
        Require(type == Single);
        return std::bit_cast<float>(Int());
    }

private:
    // The other reads all end up here, so this one check keeps them within the bytes. It also
    // stops a huge text length before anything is allocated for it.
    std::string_view Take(std::uint64_t count) {
        if (count > rest.size()) throw DamagedSave("it is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Only a view: the bytes must outlive the Reader. The record does not depend on them, as Text
    // returns copies.
    std::string_view rest;
};

std::string Serialize(const SavedRecord& object) {
    Writer out;
    out.Byte(SerializationHeader);
    for (const int value : {rootId, -1 /* no headers */, 1, 0 /* version 1.0 */}) out.Value(value);

    out.Byte(BinaryLibrary);
    out.Value(libraryId);
    out.Text(libraryName);

    out.Byte(ClassWithMembersAndTypes);
    out.Value(rootId);
    out.Text(object.className);
    out.Value(static_cast<int>(object.members.size()));
    for (const auto& member : object.members) out.Text(member.name);
    out.bytes.append(object.members.size(), Primitive);
    // The variant's index picks the code: an int is alternative 1 and gives 8.
    for (const auto& member : object.members) out.Byte(primitiveTypes[member.value.index()]);
    out.Value(libraryId);
    // The values carry no types of their own, so the reader can only tell their widths from the
    // codes written before.
    for (const auto& member : object.members) std::visit([&](auto value) { out.Value(value); }, member.value);

    out.Byte(MessageEnd);
    return out.bytes;
}

SavedRecord Deserialize(std::string_view bytes) {
    Reader in(bytes);
    Require(in.Byte() == SerializationHeader);
    // The ids may be any numbers; they are only checked against their repeats further on.
    const int root = in.Int();
    in.Int();  // the id of the headers, which there are none of
    // The operands of && are evaluated from left to right, so the two ints are read in their order
    // in the bytes.
    Require(in.Int() == 1 && in.Int() == 0);

    Require(in.Byte() == BinaryLibrary);
    const int library = in.Int();
    in.Text();  // its name, which may change between versions of the game

    Require(in.Byte() == ClassWithMembersAndTypes && in.Int() == root);
    SavedRecord object;
    object.className = in.Text();
    // The count is not trusted with an allocation: each member has to be there to be added.
    for (int count = in.Int(); count > 0; --count) object.members.push_back({in.Text()});
    for (std::size_t i = 0; i < object.members.size(); ++i) Require(in.Byte() == Primitive);
    std::vector<std::uint8_t> types(object.members.size());
    for (std::uint8_t& type : types) type = in.Byte();
    Require(in.Int() == library);
    for (std::size_t i = 0; i < types.size(); ++i) object.members[i].value = in.Value(types[i]);

    Require(in.Byte() == MessageEnd);
    return object;
}

}  // namespace

void Save(std::string_view key, const SavedRecord& object) {
    Engine::Preferences::SetString(key, Base64::Encode(Serialize(object)));
}

std::optional<SavedRecord> Load(std::string_view key) {
    const std::string text = Engine::Preferences::GetString(key);
    // A saved object never gives an empty text, since Serialize writes at least its header.
    if (text.empty()) return std::nullopt;
    const auto bytes = Base64::Decode(text);
    if (!bytes) throw DamagedSave("it is not Base64");
    return Deserialize(*bytes);
}

}  // namespace Kvo::PreferenceSerializer
