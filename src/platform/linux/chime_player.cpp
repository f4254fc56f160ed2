/*
 * Plays one sound through a back-end that is resolved from a shared library on the first play and
 * then kept. A load that fails is remembered too, so the folders are searched and the failure
 * logged once per player.
 */
#include "platform/linux/chime_player.h"

#include "core/log.h"
#include "platform/linux/chime_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace kibu {

ChimePlayer::ChimePlayer(QString resource, QStringList moduleDirs)
    : resource_(std::move(resource)), moduleDirs_(std::move(moduleDirs)) {}

// Defined here, where ChimeBackend is complete, as the unique_ptr needs that to delete it.
ChimePlayer::~ChimePlayer() = default;

QStringList ChimePlayer::defaultModuleDirs() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(KIBU_MODULE_DIR_FROM_PROGRAM))),
            program.path()};
}

bool ChimePlayer::play() {
    if (!QFile::exists(resource_))
        return false;
    if (!backend_ && !loadFailed_) {
        QStringList errors;
        for (const QString& dir : std::as_const(moduleDirs_)) {
            // Never unloaded: the back-end's code must stay while the program runs.
            QLibrary module(QDir(dir).filePath(QStringLiteral("kibu_chime")));
            // resolve() loads the library if need be and gives null when the file or the symbol is
            // missing, which moves the search on to the next folder.
            auto create = reinterpret_cast<CreateChimeBackend>(module.resolve(kCreateChimeBackend));
            if (create) {
                backend_.reset(create(resource_));
                break;
            }
            errors << module.errorString();
        }
        if (!backend_) {
            loadFailed_ = true; // said once; the chime stays silent from then on
            logLine("ChimePlayer", QStringLiteral("no sound: the chime module could not be loaded (%1)")
                                       .arg(errors.join(QStringLiteral("; "))));
        }
    }
    return backend_ && backend_->play();
}

} // namespace kibu
