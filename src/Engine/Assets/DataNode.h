#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in a content file. The message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a YAML file that remembers where it was written. Asking it for a shape that it does
/// not have throws a ContentError; a null passes for an empty list, map or text.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Throws a ContentError if the text is no YAML, or is too deep or too large to be meant.
    static DataNode Parse(const std::string& text, std::string fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;

    /// The values of a map, in the order written; each knows its Key.
    const std::vector<DataNode>& Entries() const;
    const std::string& Key() const { return key; }

    /// The entry of a map; null if there is none or this is no map.
    const DataNode* Find(std::string_view entryKey) const;
    DataNode* Find(std::string_view entryKey);
    const DataNode& Require(std::string_view entryKey) const;

    /// Throws if the map has any other key than these.
    void AllowOnly(const std::vector<std::string>& keys) const;

    /// Lays `overrides` over this: maps merge entry by entry; anything else is replaced, and so is a map
    /// when the override names a `type`.
    void Merge(const DataNode& overrides);
    void Set(std::string entryKey, std::string_view value);
    void Erase(std::string_view entryKey);

    /// A single value at the same place in the file, for reading a piece of this one's key or text.
    DataNode Piece(std::string_view piece) const;

    /// The items of a list or the entries of a map, for rewriting.
    std::vector<DataNode>& Edit() { return children; }

    /// "Popups/Dialog.template.yaml:12".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class YamlReader;

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::vector<DataNode> children;
};

void LogContentError(const ContentError& error);

/// Reads one item of content. A mistake in it is logged, and the rest of the file goes on loading.
template <class Step>
bool SkipOnError(Step&& step) {
    try {
        step();
        return true;
    } catch (const ContentError& error) {
        LogContentError(error);
        return false;
    }
}

}  // namespace Engine
