#pragma once
// A fresh temporary folder that is the current folder while it lives: the main
// window reads and writes its settings file there.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace quivela::test {

class TemporaryCurrentFolder {
public:
    TemporaryCurrentFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~TemporaryCurrentFolder() { QDir::setCurrent(previous_); }
    TemporaryCurrentFolder(const TemporaryCurrentFolder&) = delete;
    TemporaryCurrentFolder& operator=(const TemporaryCurrentFolder&) = delete;

    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

} // namespace quivela::test
