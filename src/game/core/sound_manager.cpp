/*
 * Plays sound effects and background music through two components that publish themselves in
 * GameContext when they start. A request from playSound or its siblings checks the saved switch,
 * looks up the manager and calls the chosen method on it, which then acts on one audio source.
 * With no manager published yet, a request is silently dropped. The music component checks the
 * switch itself, while the animation event handler goes straight to the manager.
 */
#include "game/core/sound_manager.h"

#include "game/core/game_context.h"
#include "game/core/saved_keys.h"

namespace game {

void SoundManager::start() {
    GameContext& ctx = GameContext::of(engine());
    if (ctx.soundManager) return;  // an earlier copy serves; this one stays unused
    ctx.soundManager = refAs<SoundManager>();
    engine().keepAcrossLoads(objectRef());
}

// Does not ask isPlaying(), so quick repeated clicks or shots each reach play(), unlike
// playIfSilent.
void SoundManager::restart(const Source& s) {
    if (eng::AudioSource* a = s.get()) a->play();
}

// A request made while the source still plays is dropped, so a burst of hits does not cut the
// sound off and start it over.
void SoundManager::playIfSilent(const Source& s) {
    eng::AudioSource* a = s.get();
    if (a != nullptr && !a->isPlaying()) a->play();
}

void SoundManager::stop(const Source& s) {
    eng::AudioSource* a = s.get();
    if (a != nullptr && a->isPlaying()) a->stop();
}

void SoundManager::playFromList(const std::vector<Source>& list, int index) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(list.size())) return;  // no entry plays nothing
    playIfSilent(list[static_cast<size_t>(index)]);
}

void SoundManager::PlayAudioNearByIndex(int index) { playFromList(listSoundNear, index); }
void SoundManager::PlayAudioFarByIndex(int index) { playFromList(listSoundFar, index); }

// A new Source field must be added to this list by hand, or the visitor won't reach it.
void SoundManager::visitRefs(eng::RefVisitor& v) {
    for (Source* s : {&Click_Audio, &Win_Audio, &Lose_Audio, &MergePlayer_Audio, &Runner_Audio, &Die_Audio,
                      &NearAttack_Audio, &FarAttack_Audio, &HitDamage_Audio, &GunShoot_Audio, &Robot_Audio,
                      &MayBay_Audio, &DongBang_Audio, &Spin_Audio}) {
        v.visit(*s);
    }
    for (Source& s : listSoundNear) v.visit(s);
    for (Source& s : listSoundFar) v.visit(s);
}

void BGMusic::start() {
    GameContext& ctx = GameContext::of(engine());
    // A later copy leaves before Play_BGMusic, so a second track is not started over the first.
    if (ctx.bgMusic) return;
    ctx.bgMusic = refAs<BGMusic>();
    Play_BGMusic();
    engine().keepAcrossLoads(objectRef());
}

void BGMusic::Play_BGMusic() {
    eng::AudioSource* music = BGMusic_Wobblo.get();
    // With the switch off this does nothing and remembers nothing, so turning the sound on needs a
    // new call.
    if (music != nullptr && isSoundOn(engine()) && !music->isPlaying()) music->play();
}

void BGMusic::Stop_BGMusic() {
    eng::AudioSource* music = BGMusic_Wobblo.get();
    if (music != nullptr && music->isPlaying()) music->stop();
}

void PlaySpinAudioAnim::DoPlaySpinSound() {
    if (SoundManager* sm = GameContext::of(engine()).soundManager.get()) sm->Play_SpinAudio();
}

bool PlaySpinAudioAnim::onAnimationEvent(std::string_view name) {
    // Returning false tells the caller that the event was not handled here.
    if (name != "DoPlaySpinSound") return false;
    DoPlaySpinSound();
    return true;
}

// The fallback of 1 means sound is on until the player turns it off; a stored value other than 1
// counts as off.
bool isSoundOn(const eng::Engine& engine) { return prefsOf(engine).getInt(keys::kIsOnSound, 1) == 1; }

void playSound(const eng::Engine& engine, void (SoundManager::*operation)()) {
    if (!isSoundOn(engine)) return;
    if (SoundManager* sm = GameContext::of(engine).soundManager.get()) (sm->*operation)();
}

void playSounds(const eng::Engine& engine, void (SoundManager::*first)(), void (SoundManager::*second)()) {
    if (!isSoundOn(engine)) return;
    if (SoundManager* sm = GameContext::of(engine).soundManager.get()) {
        (sm->*first)();
        (sm->*second)();
    }
}

void playSoundIndexed(const eng::Engine& engine, void (SoundManager::*operation)(int), int index) {
    if (!isSoundOn(engine)) return;
    if (SoundManager* sm = GameContext::of(engine).soundManager.get()) (sm->*operation)(index);
}

void playClick(const eng::Engine& engine) { playSound(engine, &SoundManager::ClickAudioBtn); }

}  // namespace game
