// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zodra {

// Titles the program after its running executable, so renaming that file changes the title.
QString applicationTitleFor(const QString& executablePath)
{
    const QString fileName = QFileInfo(executablePath).fileName();
    // Without a full stop indexOf() gives -1, and left(-1) keeps the whole name.
    const QString title = fileName.left(fileName.indexOf(u'.'));
    return title.left(1) + title.mid(1).toLower();
}

QString applicationTitle()
{
    // The application object must exist before this call.
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace zodra
