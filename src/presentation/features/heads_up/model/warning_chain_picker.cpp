/*
 * Holds the fixed table of warning chains and chooses one for a heads-up card. pick returns the
 * calm chain for a weary user; otherwise it filters the table by the local hour, leaves out the
 * chain remembered in lastId_ and draws at random from the rest. The id of the drawn chain is then
 * stored for the next pick.
 */
#include "presentation/features/heads_up/model/warning_chain_picker.h"

#include "core/clock.h"

#include <QCoreApplication>

namespace kibu {
namespace {

using namespace std::chrono_literals;
using S = SpriteAnimation;

// The lines are English source texts, translated where the card shows them.
const char* const kLastLine =
    QT_TRANSLATE_NOOP("HeadsUp", "Finish your thought, then we'll stretch together.");

} // namespace

DayPart dayPartOf(const LocalDateTime& time) {
    const int hour = time.hour();
    if (hour >= 5 && hour <= 11)
        return DayPart::morning;
    if (hour >= 12 && hour <= 16)
        return DayPart::afternoon;
    // Evening is whatever is left, so it wraps midnight without a range test: 23 and 4 both end
    // here.
    return DayPart::evening;
}

const std::vector<WarningChain>& WarningChainPicker::chains() {
    using D = DayPart;
    // Built on first use and kept until the program ends, so the pointers pick collects stay
    // valid. Morning and evening have three chains each and afternoon four.
    static const std::vector<WarningChain> list{
        {QStringLiteral("yawn-tap"),
         {D::morning, D::afternoon, D::evening},
         {{S::yawn,
           //: The companion yawning, a sound rather than a word
           QT_TRANSLATE_NOOP("HeadsUp", "*yaaawn*"), 2000ms},
          {S::wristTap, QT_TRANSLATE_NOOP("HeadsUp", "Almost time..."), 2000ms},
          {S::beckon, kLastLine, std::nullopt}}},
        {QStringLiteral("thinking"),
         {D::morning, D::afternoon, D::evening},
         {{S::thinking, QT_TRANSLATE_NOOP("HeadsUp", "Hmm, how long has it been?"), 2500ms},
          {S::wristTap, QT_TRANSLATE_NOOP("HeadsUp", "Oh. A while."), 2000ms},
          {S::beckon, kLastLine, std::nullopt}}},
        {QStringLiteral("coffee"),
         {D::morning, D::afternoon},
         {{S::coffee, QT_TRANSLATE_NOOP("HeadsUp", "Nice run. Coffee can wait a minute."), 3000ms},
          {S::beckon, kLastLine, std::nullopt}}},
        {QStringLiteral("tired"),
         {D::afternoon, D::evening},
         {{S::tired, QT_TRANSLATE_NOOP("HeadsUp", "Long stretch of focus..."), 2500ms},
          {S::yawn, QT_TRANSLATE_NOOP("HeadsUp", "Your shoulders agree."), 2000ms},
          {S::beckon, kLastLine, std::nullopt}}},
    };
    return list;
}

const WarningChain& WarningChainPicker::calm() {
    static const WarningChain chain{
        QStringLiteral("calm"),
        {DayPart::morning, DayPart::afternoon, DayPart::evening},
        {{S::idle, QT_TRANSLATE_NOOP("HeadsUp", "Break coming up."), std::nullopt}}};
    return chain;
}

WarningChain WarningChainPicker::pick(bool weary) {
    if (weary)
        return calm(); // the last chain stays the one to avoid next time
    const DayPart part = dayPartOf(clock_.now());
    std::vector<const WarningChain*> candidates;
    for (const WarningChain& chain : chains())
        if (chain.dayParts.count(part))
            candidates.push_back(&chain);
    std::vector<const WarningChain*> fresh;
    // Before the first pick lastId_ is empty and differs from any id, so every candidate is fresh.
    for (const WarningChain* chain : candidates)
        if (chain->id != lastId_)
            fresh.push_back(chain);
    // A day part with a single chain would leave nothing after the filter, so a repeat is allowed
    // then. Each day part still needs at least one chain in the table, or the draw below has
    // nothing to index.
    if (fresh.empty())
        fresh = candidates;
    const WarningChain& chosen = *fresh[std::size_t(random_.nextInt(int(fresh.size())))];
    lastId_ = chosen.id;
    return chosen;
}

} // namespace kibu
