/*
 * Recognises help: URLs and hands out one shared handle per encoded URL text.
 */
#include "help/library/url/HelpURLHandle.h"

#include <map>
#include <utility>

namespace vandrel {

bool HelpURLHandle::canInitWithURL(const QUrl& url) {
    return url.scheme() == u"help";
}

HelpURLHandle* HelpURLHandle::cachedHandleForURL(const QUrl& url) {
    static std::map<QByteArray, HelpURLHandle> handleDict;
    const QByteArray text = url.toEncoded();
    if (text.isEmpty())
        return nullptr;
    // Map nodes do not move, so pointers handed out earlier stay valid when other URLs are added.
    return &handleDict.try_emplace(text, url, true).first->second;
}

HelpURLHandle::HelpURLHandle(QUrl url, bool /*cached*/) : _url(std::move(url)) {}

} // namespace vandrel
