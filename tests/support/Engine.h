#pragma once

#include "platform/web/BackForwardList.h"
#include "platform/web/WebDelegates.h"
#include "support/Desktop.h"

#include <vandrel/WebView.h>

#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

// Driving a real web view. It must be shown, and everything here waits for the engine's answer.

namespace vandrel::test {

/// The value of `script` in the main frame, apart from the page's own scripts.
QVariant evaluate(WebView& view, const QString& script);

/// The text that the main frame and the frames of its origin show, joined by "|".
QString pageText(WebView& view);

/// Waits until nothing is loading and pageText() holds `text`.
[[nodiscard]] testing::AssertionResult comesToShow(WebView& view, const QString& text);

/// Waits until nothing is loading, and the page has been heard from since the call.
void settle(WebView& view);

/// The widget that takes the page's mouse and key events.
QWidget* inputWidget(WebView& view);

/// A real click on the first element that matches the CSS `selector`, in the main frame or a frame
/// of its origin. Fails the test when there is none.
void click(WebView& view, const QString& selector, Qt::MouseButton button = Qt::LeftButton);

/// While it lives, takes the URLs that would go to other applications. One at a time.
class OpenedURLs : public QObject {
    Q_OBJECT

public:
    OpenedURLs();
    ~OpenedURLs() override;

    const QList<QUrl>& urls() const { return _urls; }

private:
    Q_INVOKABLE void open(const QUrl& url) { _urls.append(url); }

    QList<QUrl> _urls;
};

} // namespace vandrel::test
