/*
 * Turns an animation value into finished frames by handing the stage to the one function that
 * draws that animation and returning its result unchanged. Nothing is drawn or cached here, and a
 * value without a case ends the program after a message on stderr.
 */
#include "animations.h"

#include <cstdio>
#include <cstdlib>

namespace kibu::art {

Frames drawAnimation(SpriteAnimation animation, const Stage& stage) {
    using A = SpriteAnimation;
    switch (animation) {
    case A::typing:
        return typingFrames(stage);
    case A::idle:
        return idleFrames(stage);
    case A::seatedBlink:
        return seatedBlinkFrames(stage);
    case A::yawn:
        return yawnFrames(stage);
    case A::wave:
        return waveFrames(stage);
    case A::cheering:
        return cheeringFrames(stage);
    case A::celebrating:
        return celebratingFrames(stage);
    case A::disappointed:
        return disappointedFrames(stage);
    case A::beckon:
        return beckonFrames(stage);
    case A::thumbsUp:
        return thumbsUpFrames(stage);
    case A::paused:
        return pausedFrames(stage);
    case A::lunchbox:
        return lunchboxFrames(stage);
    case A::sleeping:
        return sleepingFrames(stage);
    case A::wristTap:
        return wristTapFrames(stage);
    case A::shrug:
        return shrugFrames(stage);
    case A::grumpy:
        return grumpyFrames(stage);
    case A::thinking:
        return thinkingFrames(stage);
    case A::coffee:
        return coffeeFrames(stage);
    case A::water:
        return waterFrames(stage);
    case A::tired:
        return tiredFrames(stage);
    case A::modeEasy:
        return modeEasyFrames(stage);
    case A::modeMedium:
        return modeMediumFrames(stage);
    case A::modeHard:
        return modeHardFrames(stage);
    case A::streak:
        return streakFrames(stage);
    case A::portraits:
        return portraitFrames(stage);
    case A::lookFar:
        return lookFarFrames(stage);
    }
    // Reached by a value that matches no case. The switch has no default label, so a compiler's
    // switch warnings can point out an enumerator that was added without a case here. Aborting
    // also keeps the function from running off its end without returning frames.
    std::fprintf(stderr, "no art for animation %d\n", int(animation));
    std::abort();
}

} // namespace kibu::art
