// A stand-in for a file manager in the end-to-end test: a window from which the addresses given on
// its command line are dragged (a path becomes a file:// address, anything with a scheme stays as
// it is). After each drag it prints what the target did with them: "copy", "move", "link" or
// "ignored".

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <iostream>

namespace {

class TDragSource : public QWidget {
public:
    explicit TDragSource(QList<QUrl> urls) : urls_(std::move(urls)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { start_ = event->position().toPoint(); }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - start_).manhattanLength() <
                QApplication::startDragDistance()) {
            return;
        }
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setUrls(urls_);
        drag->setMimeData(mime);
        const Qt::DropAction done =
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        const char* said = done == Qt::CopyAction   ? "copy"
                           : done == Qt::MoveAction ? "move"
                           : done == Qt::LinkAction ? "link"
                                                    : "ignored";
        std::cout << said << std::endl;
    }

private:
    QList<QUrl> urls_;
    QPoint start_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QList<QUrl> urls;
    for (const QString& argument : QApplication::arguments().mid(1)) {
        urls << (argument.contains("://") ? QUrl(argument) : QUrl::fromLocalFile(argument));
    }
    TDragSource source(urls);
    source.setWindowTitle("drag source");
    source.resize(200, 150);
    source.show();
    return QApplication::exec();
}
