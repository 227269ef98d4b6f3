/*
 * Reads a localization key from data and shows it, unless empty, to one global observer; setting a
 * new observer replaces the last.
 */
#include "Framework/Localization/TextKey.h"

namespace Kvo {
namespace {

struct Reads {
    std::function<void(const DataNode&)> observer;
};

}  // namespace

void TextKey::ObserveReads(std::function<void(const DataNode&)> observer) {
    Global<Reads>().observer = std::move(observer);
}

void Read(const DataNode& node, TextKey& key, const ReadContext&) {
    key = node.Text();
    if (const auto& observer = Global<Reads>().observer; observer && !key.empty()) observer(node);
}

}  // namespace Kvo
