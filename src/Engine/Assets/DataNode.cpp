/*
 * Parses YAML into a tree of nodes that know their file and line, and gives checked access to that
 * tree. YamlReader converts the parser's nodes recursively into DataNodes, which hold their own
 * text and children and share one string for the file name. Accessors that meet the wrong shape
 * call Fail, which puts the place before the message and throws a ContentError. Merge, Set and
 * Erase rewrite a tree after parsing.
 */
#include "Engine/Assets/DataNode.h"

#include <algorithm>
#include <utility>

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"

namespace Engine {

/// Turns the parser's tree into ours. Aliases can make that tree endless, hence the limits.
class YamlReader {
public:
    explicit YamlReader(std::string fileName)
        : file(std::make_shared<const std::string>(std::move(fileName))) {}

    DataNode Read(const std::string& text) {
        try {
            return Convert(YAML::Load(text), 1, 0);
        } catch (const YAML::DeepRecursion& error) {
            // DeepRecursion derives from YAML::Exception, so its handler has to come first.
            throw ContentError(fmt::format("{}:{}: {}", *file, error.mark.line + 1, tooDeep));
        } catch (const YAML::Exception& error) {
            // The parser counts lines from 0, hence the 1 added. An error without a position has
            // line -1, which would come out as 0 and is raised to 1.
            throw ContentError(fmt::format("{}:{}: {}", *file, std::max(error.mark.line + 1, 1), error.msg));
        }
    }

private:
    static constexpr const char* tooDeep = "this nests too deep, is too large or contains itself";

    DataNode Convert(const YAML::Node& source, int line, int depth) {
        DataNode node;
        node.file = file;
        node.line = line;
        // The depth stops an alias that leads back to its own ancestor. The count runs over the
        // whole file and stops aliases that multiply: a shared node counts again wherever it is
        // used. A source that matches none of the branches below stays a Null with empty text.
        if (depth > 100 || ++count > 200'000) node.Fail(tooDeep);

        if (source.IsScalar()) {
            node.kind = DataNode::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = DataNode::Kind::List;
            for (const auto& item : source)
                node.children.push_back(Convert(item, item.Mark().line + 1, depth + 1));
        } else if (source.IsMap()) {
            // Set before the loop, because Find returns null on a node that isn't a map and would
            // then miss repeated keys.
            node.kind = DataNode::Kind::Map;
            for (const auto& pair : source) {
                // Takes the line of the key, since a nested value may begin only on the line after
                // it.
                DataNode entry = Convert(pair.second, pair.first.Mark().line + 1, depth + 1);
                entry.key = pair.first.Scalar();
                if (node.Find(entry.key)) entry.Fail(fmt::format("'{}' is given twice", entry.key));
                node.children.push_back(std::move(entry));
            }
        }
        return node;
    }

    std::shared_ptr<const std::string> file;
    int count = 0;
};

DataNode DataNode::Parse(const std::string& text, std::string fileName) {
    return YamlReader(std::move(fileName)).Read(text);
}

const std::string& DataNode::Text() const {
    if (!IsScalar() && !IsNull()) Fail("expected a single value");
    return text;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return children;
}

const DataNode* DataNode::Find(std::string_view entryKey) const {
    const auto found = std::ranges::find(children, entryKey, &DataNode::key);
    // Items of a list have empty keys, so without the test for a map an empty key would match one.
    return IsMap() && found != children.end() ? &*found : nullptr;
}

DataNode* DataNode::Find(std::string_view entryKey) {
    return const_cast<DataNode*>(std::as_const(*this).Find(entryKey));
}

const DataNode& DataNode::Require(std::string_view entryKey) const {
    const DataNode* entry = Find(entryKey);
    if (!entry) Fail(fmt::format("'{}' is missing", entryKey));
    return *entry;
}

void DataNode::AllowOnly(const std::vector<std::string>& keys) const {
    for (const DataNode& entry : Entries()) {
        if (std::ranges::count(keys, entry.key) == 0) entry.Fail(UnknownName("key", entry.key, keys));
    }
}

void DataNode::Merge(const DataNode& overrides) {
    if (!IsMap() || !overrides.IsMap()) {
        // The key is this node's name in its parent map, so it survives, while the value, line and
        // file come from the override.
        std::string ownKey = std::move(key);
        *this = overrides;
        key = std::move(ownKey);
        return;
    }
    for (const DataNode& entry : overrides.children) {
        // {a: 1, b: {c: 2}} overlaid with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. The entry is
        // looked up anew each turn, because push_back may move the children.
        DataNode* own = Find(entry.key);
        if (!own) {
            children.push_back(entry);
        } else if (entry.Find("type")) {
            *own = entry;
        } else {
            own->Merge(entry);
        }
    }
}

void DataNode::Set(std::string entryKey, std::string_view value) {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    // Erasing first keeps the key unique; the new entry goes to the end. A null turns into a map
    // here.
    Erase(entryKey);
    kind = Kind::Map;
    // Piece gives the new entry this node's file and line, so errors about it still point
    // somewhere useful.
    children.emplace_back(Piece(value)).key = std::move(entryKey);
}

void DataNode::Erase(std::string_view entryKey) {
    if (IsMap()) std::erase_if(children, [&](const DataNode& entry) { return entry.key == entryKey; });
}

DataNode DataNode::Piece(std::string_view piece) const {
    DataNode node;
    node.kind = Kind::Scalar;
    node.line = line;
    node.file = file;
    node.text = piece;
    return node;
}

std::string DataNode::Where() const {
    // A node that was made in code rather than parsed has no file.
    return file ? fmt::format("{}:{}", *file, line) : "(no file)";
}

void DataNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

void LogContentError(const ContentError& error) {
    Log::Write(LogType::Error, error.what());
}

}  // namespace Engine
