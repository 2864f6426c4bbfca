#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the download tests. Each path
// answers in one of a few ways, so a test can make the font server fail
// exactly as it likes: a status, a body cut short, a reset, a stall, a body
// that never ends (bounded here all the same: it stops by itself after
// kEndlessLimit bytes, or when the client goes), or a body held two thirds
// of the way until the test releases it (a slow download the test can act
// in without racing it).
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <utility>

class TestHttpServer : public QObject {
public:
    enum class Mode { Whole, CutShort, Reset, Stall, Endless, Held };
    static constexpr qint64 kEndlessLimit = 2LL * 1024 * 1024 * 1024;
    struct Route {
        int status = 200;
        QByteArray body;
        Mode mode = Mode::Whole;
        QByteArray extraHeaders;  // "Name: value\r\n" lines
    };

    TestHttpServer() {
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) serve(socket);
        });
        server.listen(QHostAddress::LocalHost, 0);
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()); }
    void route(const QByteArray& path, Route r) { routes.insert(path, std::move(r)); }
    int hits(const QByteArray& path) const { return hitCount.value(path); }
    // Sends the rest of every held body and ends those answers.
    void release() {
        for (const auto& [socket, rest] : std::as_const(held))
            if (socket) {
                socket->write(rest);
                socket->disconnectFromHost();
            }
        held.clear();
    }

private:
    void serve(QTcpSocket* socket) {
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            const QByteArray path = requestLine.size() > 1 ? requestLine[1] : QByteArray("/");
            hitCount[path] += 1;
            answer(socket, routes.value(path, Route{404, "not found", Mode::Whole, {}}));
        });
    }

    void answer(QTcpSocket* socket, const Route& r) {
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Type: application/zip\r\n";
        // An endless body has no length: it ends when the connection does.
        if (r.mode != Mode::Endless) head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
        head += r.extraHeaders;
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        switch (r.mode) {
            case Mode::Whole:
                socket->write(r.body);
                socket->disconnectFromHost();
                break;
            case Mode::CutShort:
                socket->write(r.body.left(r.body.size() / 2));
                socket->disconnectFromHost();
                break;
            case Mode::Reset:
                // Part of the body, then the connection is torn down (RST).
                socket->write(r.body.left(r.body.size() / 2));
                socket->flush();
                socket->abort();
                break;
            case Mode::Endless: {
                // Keeps the socket's send buffer topped up until the client stops.
                auto sent = std::make_shared<qint64>(0);
                const QByteArray block(64 * 1024, 'z');
                auto topUp = [socket, sent, block] {
                    while (socket->bytesToWrite() < 4 * block.size() && *sent < kEndlessLimit) {
                        socket->write(block);
                        *sent += block.size();
                    }
                    if (*sent >= kEndlessLimit) socket->disconnectFromHost();
                };
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
                topUp();
                break;
            }
            case Mode::Held: {
                const qsizetype sent = r.body.size() * 2 / 3;
                socket->write(r.body.left(sent));
                socket->flush();
                held.append({QPointer<QTcpSocket>(socket), r.body.mid(sent)});
                break;
            }
            case Mode::Stall:
                // Part of the body, then nothing until the client gives up.
                socket->write(r.body.left(r.body.size() / 3));
                socket->flush();
                break;
        }
    }

    QTcpServer server;
    QHash<QByteArray, Route> routes;
    QHash<QByteArray, int> hitCount;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> held;
};
