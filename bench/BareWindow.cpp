// bare-window: the least that shows a page, against which the viewer's start and memory are held.

#include <QApplication>
#include <QWebEngineView>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWebEngineView view;
    view.resize(860, 640);
    view.load(QUrl::fromLocalFile(QApplication::arguments().value(1)));
    view.show();
    return QApplication::exec();
}
