#pragma once

#include "core/await_sync.h"
#include "data/sources/local/box.h"

#include <map>

namespace kibu::test {

// The crash test's write operations, numbered from 0: mostly adds of growing records, every
// fourth a rewrite of one of seven day keys (so stale frames pile up and compactions run), and
// every 40th an explicit compaction.
inline QByteArray opValue(long op) {
    return QByteArray("v") + QByteArray::number(qlonglong(op)) + ':' +
           QByteArray(int(op * 37 % 180), char('a' + op % 26));
}

inline void applyOp(Box& box, long op) {
    if (op % 40 == 39)
        box.compact();
    else if (op % 4 == 3)
        awaitSync(box.put(textKey(QStringLiteral("day-%1").arg(op % 7)), opValue(op)));
    else
        awaitSync(box.add(opValue(op)));
}

// The contents a box must hold after operations 0..count-1.
inline std::map<BoxKey, QByteArray> expectedAfter(long count) {
    std::map<BoxKey, QByteArray> model;
    std::uint32_t next = 0;
    for (long op = 0; op < count; ++op) {
        if (op % 40 == 39)
            continue;
        if (op % 4 == 3)
            model[textKey(QStringLiteral("day-%1").arg(op % 7))] = opValue(op);
        else
            model[intKey(next++)] = opValue(op);
    }
    return model;
}

} // namespace kibu::test
