// The text of a help: URL, and the paths in it.

#include "Target.h"
#include "help/library/url/HelpURL.h"
#include "help/library/url/HelpURLUtilityMethods.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "support/Installation.h"

namespace vandrel::fuzz {
namespace {

// Reads one input as a help: URL in two ways, from its text and from a QUrl, and treats each
// argument found as a partial path. The constructor notes two encodings in the registry that run
// later asks for its installed ones. Nothing is compared: the calls only have to return.
class URLTarget final : public Target {
public:
    URLTarget() {
        for (const TextEncoding encoding : {TextEncoding::ShiftJIS, TextEncoding::Western})
            registry().noteEncoding(encoding);
    }

    QByteArrayList seeds() override {
        return {"help:openbook='Mail Help'&file=:Pages:start.html#top",
                "help:anchor=caf%C3%A9 bookid=\"Mail%20Help\"",
                "help:search=caf%8E&bookid=%83%77",
                "help:searchall=0",
                "help:topic_list=a&bookid=B&template=t.htm&stylesheet=../s.css&other=O",
                "help:runscript=Book/a%2520b.js&string='text' encoding=utf8",
                "help:goto_helpcenter=user",
                "help:///Book/index.html",
                "help:openguide"};
    }

    void run(std::string_view input) override {
        const QList<TextEncoding> encodings = registry().installedEncodings();
        follow(HelpURL::fromText(textOf(input), encodings));
        // Here QUrl parses the text first, so HelpURL sees its result and not the raw input.
        follow(HelpURL(QUrl(textOf(input)), encodings));
        // Passed as a C string, so a null byte in the input ends it early.
        stringUsingAppendedEncodingHint(std::string(input).c_str());
    }

private:
    static void follow(const HelpURL& url) {
        // A URL without arguments gives an empty set, and the loop does nothing.
        for (const QString& value : url.arguments().value_or(HelpURL::Arguments()))
            pathFromPartialURLOrHFSPath(value);
    }

    test::Installation _installation;
};

} // namespace

std::unique_ptr<Target> makeURLTarget() {
    return std::make_unique<URLTarget>();
}

} // namespace vandrel::fuzz
