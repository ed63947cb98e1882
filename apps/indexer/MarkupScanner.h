#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vandrel::indexer {

/// A name of up to eight bytes as one number, the first byte lowest; 0 for a longer one.
constexpr std::uint64_t shortNameKey(std::string_view name) {
    if (name.size() > sizeof(std::uint64_t))
        return 0;
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    return key;
}

struct MarkupAttribute {
    /// In lower case.
    std::string_view name;
    /// With its references replaced; empty where the attribute has no value.
    std::string_view value;
};

/// Hears what a page's markup holds, in its order.
class MarkupSink {
public:
    /// `element` is in lower case.
    virtual void startElement(std::string_view element,
                              std::span<const MarkupAttribute> attributes) = 0;
    virtual void endElement(std::string_view element) = 0;
    /// A piece of text, its references replaced.
    virtual void characters(std::string_view text) = 0;

protected:
    ~MarkupSink() = default;
};

/// Tells `sink` what a tidy page holds, just as libxml2's tolerant HTML parser would tell it, at
/// a tenth of the cost. A page is tidy when it lies inside one `html` element whose elements close
/// as written, or where libxml2 says that they close: at a start tag that may not stand inside
/// them, at the end tag of one around them, or where the page stops; when an end tag of an element
/// that is not open is one that libxml2 passes over; and when it holds nothing else that the
/// tolerant parser would mend or guess at. A reference that libxml2 does not know, or that lacks
/// its semicolon, stands as it is written. For any other page it returns false, having told `sink`
/// only part of it, and the page is libxml2's to read. `utf8` is valid UTF-8 without zero bytes.
/// May be called on several threads at once.
bool scanTidyPage(std::string_view utf8, MarkupSink& sink);

} // namespace vandrel::indexer
