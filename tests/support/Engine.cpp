/*
 * Drives a web view from outside, by scripts and by real mouse events. Scripts run through
 * evaluate(), which turns the engine's callback into a return value by running the event loop, so
 * the page can change during any call here. The helpers therefore poll with waitUntil() and look
 * at the loading state again after a script has answered.
 */
#include "support/Engine.h"

#include <QDesktopServices>
#include <QTest>
#include <QWindow>

#include <array>
#include <optional>

namespace vandrel::test {

namespace {

constexpr std::array kOpenedSchemes{"file", "ftp", "help", "http", "https", "mailto"};

/// Defines `documents`: those of the main frame and of every frame that it may look into.
constexpr char kDocuments[] = R"js(
    const documentsOf = (frame) => {
        try {
            const children = Array.from({length: frame.length}, (_, index) => frame[index]);
            return [frame.document, ...children.flatMap(documentsOf)];
        } catch {
            return [];
        }
    };
    const documents = documentsOf(window);
)js";

/// Where the element is, and whether the pointer is over it.
constexpr char kLocate[] = R"js(
    const element = documents.map((each) => each.querySelector(`%1`)).find(Boolean);
    if (!element)
        return [];
    element.scrollIntoView({block: 'nearest'});
    const box = element.getClientRects()[0];
    let [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    for (let frame = element.ownerDocument.defaultView; frame.frameElement; frame = frame.parent) {
        x += frame.frameElement.getBoundingClientRect().x;
        y += frame.frameElement.getBoundingClientRect().y;
    }
    return [x, y, element.matches(element.localName + ':hover')];
)js";

// The function around the body allows a return, and keeps the constants local so that the next
// call can declare them again. Documents come parent first; a frame that denies access is left out
// with all below it.
QVariant evaluateWithDocuments(WebView& view, const QString& body) {
    return evaluate(view, "(() => {" + QString(kDocuments) + body + "})()");
}

} // namespace

QVariant evaluate(WebView& view, const QString& script) {
    // Shared with the callback, which may still come after the wait has given up. The result is
    // then a null QVariant.
    const auto value = std::make_shared<std::optional<QVariant>>();
    view.evaluateScript(script, [value](const QVariant& result) { *value = result; });
    // The engine does not answer for a document that goes away meanwhile.
    (void)waitUntil([&] { return value->has_value(); }, std::chrono::seconds(5));
    return value->value_or(QVariant());
}

QString pageText(WebView& view) {
    // Frames that show "nav" and "one" give "nav|one". Documents without a body or text are left
    // out.
    return evaluateWithDocuments(view, "return documents.map((each) => each.body?.innerText.trim())"
                                       ".filter(Boolean).join('|');")
        .toString();
}

testing::AssertionResult comesToShow(WebView& view, const QString& text) {
    // Asked again after pageText(), because a load may begin while the script is awaited.
    const auto isIdle = [&] { return view.mainFrame().dataSource() && !view.isLoading(); };
    if (waitUntil([&] { return isIdle() && pageText(view).contains(text) && isIdle(); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the page shows \"" << pageText(view).toStdString()
                                       << (view.isLoading() ? "\" and is loading" : "\"");
}

void settle(WebView& view) {
    // Each answer comes after whatever the page had sent before it.
    EXPECT_TRUE(waitUntil([&] {
        // An answer can bring news of a load that has just begun. Any loading seen starts the
        // three rounds afresh.
        for (int round = 0; round < 3; ++round) {
            if (view.isLoading())
                return false;
            if (view.mainFrame().dataSource())
                evaluate(view, "0");
        }
        return !view.isLoading();
    }));
}

QWidget* inputWidget(WebView& view) {
    QWidget* widget = &view;
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

void click(WebView& view, const QString& selector, Qt::MouseButton button) {
    // A page takes no input until it has been painted; that it follows the pointer shows it has.
    QPoint point;
    const bool isUnderPointer = waitUntil([&] {
        // The script adds the offset of each enclosing frame: a centre at (20, 15) in a frame that
        // starts at (192, 0) is (212, 15) in the main frame. The selector stands between
        // backticks, so it may hold quotes but no backtick.
        const QVariantList found =
            evaluateWithDocuments(view, QString(kLocate).arg(selector)).toList();
        if (found.isEmpty())
            return false;
        // Page units become widget pixels: at a multiplier of 1.2, (100, 50) is (120, 60).
        point = (QPointF(found[0].toDouble(), found[1].toDouble()) * view.textSizeMultiplier())
                    .toPoint();
        QMouseEvent move(QEvent::MouseMove, point, inputWidget(view)->mapToGlobal(point),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(inputWidget(view), &move);
        // This is the state before the move just sent, so a later round confirms it, with the
        // position measured anew.
        return found[2].toBool();
    });
    ASSERT_TRUE(isUnderPointer) << "nothing to click at " << selector.toStdString();
    QTest::mouseClick(inputWidget(view), button, Qt::NoModifier, point);
}

OpenedURLs::OpenedURLs() {
    // Qt calls the slot by its name, so "open" must match the invokable method.
    for (const char* scheme : kOpenedSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

OpenedURLs::~OpenedURLs() {
    for (const char* scheme : kOpenedSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace vandrel::test
