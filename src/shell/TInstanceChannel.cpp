#include "shell/TInstanceChannel.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <utility>

namespace {

// Tells a hand-over from anything else that might connect.
constexpr quint32 kHandOverMagic = 0x54424C31;  // "TBL1"
constexpr char kTaken = 'k';
// A list of paths longer than this is not a hand-over.
constexpr qint64 kLargestHandOver = 64 << 20;
constexpr int kConnectWait = 1000;
// The window may be busy painting a large list; a start that gets no answer in this time opens
// a window of its own rather than leave the user with nothing.
constexpr int kAnswerWait = 10000;
constexpr int kStartRaceWait = 10000;

}  // namespace

QString TInstanceChannel::DefaultName() {
    QString session = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (session.isEmpty()) {
        session = qEnvironmentVariable("DISPLAY");
    }
    session.replace(QRegularExpression("[^A-Za-z0-9.-]"), "_");
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/tamblit-" +
           session + ".socket";
}

TInstanceChannel::TInstanceChannel(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

TInstanceChannel::~TInstanceChannel() = default;

bool TInstanceChannel::HandOverOrListen(const QStringList& paths) {
    // Two starts at once would both find no window and both listen: the lock lets the second
    // find the first.
    QLockFile lock(name_ + ".lock");
    lock.tryLock(kStartRaceWait);
    if (HandOver(paths)) {
        return true;
    }
    // Nobody answers on the socket: whatever is left there belongs to a program that ended.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Receive(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            Receive(socket);
        }
    });
    // Without the socket the program still works; later starts just open windows of their own.
    server_->listen(name_);
    return false;
}

bool TInstanceChannel::HandOver(const QStringList& paths) const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectWait)) {
        return false;
    }
    QDataStream out(&socket);
    out << kHandOverMagic << paths;
    socket.flush();
    if (!socket.waitForReadyRead(kAnswerWait)) {
        return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

void TInstanceChannel::Receive(QLocalSocket* socket) {
    if (socket->bytesAvailable() > kLargestHandOver) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.startTransaction();
    quint32 magic = 0;
    QStringList paths;
    in >> magic >> paths;
    if (!in.commitTransaction()) {
        return;  // the rest is still on its way
    }
    if (magic != kHandOverMagic) {
        socket->abort();
        return;
    }
    socket->putChar(kTaken);
    socket->flush();
    socket->disconnectFromServer();
    emit PathsArrived(paths);
}
