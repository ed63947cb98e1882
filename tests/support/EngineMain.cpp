#include "platform/desktop/Reachability.h"
#include "support/Desktop.h"

#include <vandrel/WebView.h>

#include <gmock/gmock.h>

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>

#include <unistd.h>

// The sanitizers ask the program for these. The engine is not built with them, brings its own
// operator delete, and leaves its globals to the end of the process. Reading a PDF's text leaks
// too.
extern "C" {
[[gnu::visibility("default")]] const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libQt6Pdf\nleak:libQt6WebEngineCore\nleak:libfontconfig\n";
}
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    vandrel::test::enterPrivateHome();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(vandrel::test::homePath()));
    // The engine's sandbox does not start for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    vandrel::WebView::prepareEngine();
    const QApplication application(argc, argv);
    // Offline until a test says otherwise, whatever the machine is.
    vandrel::simulateReachability(0);
    return RUN_ALL_TESTS();
}
