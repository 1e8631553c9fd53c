#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

// Owns every sound effect. Callers read the sound switch ("isOnSound") before
// asking; SoundManager plays what it is asked. The first one to start becomes the
// instance and survives scene loads; later copies stay unused.
class SoundManager : public eng::Cloneable<SoundManager> {
public:
    using Source = eng::ComponentRef<eng::AudioSource>;
    Source Click_Audio, Win_Audio, Lose_Audio, MergePlayer_Audio, Runner_Audio, Die_Audio, NearAttack_Audio,
        FarAttack_Audio, HitDamage_Audio, GunShoot_Audio, Robot_Audio, MayBay_Audio, DongBang_Audio, Spin_Audio;
    std::vector<Source> listSoundNear;  // by melee hero level
    std::vector<Source> listSoundFar;   // by archer hero level

    void start() override;

    void ClickAudioBtn() { restart(Click_Audio); }
    void WinGameSound() { playIfSilent(Win_Audio); }
    void LoseGameSound() { playIfSilent(Lose_Audio); }
    void MergePlayerAudioBtn() { playIfSilent(MergePlayer_Audio); }
    void RunnerAudioBtn() { playIfSilent(Runner_Audio); }
    void StopRunnerAudioBtn() { stop(Runner_Audio); }
    void DieAudioBtn() { playIfSilent(Die_Audio); }
    void NearAttackAudioBtn() { playIfSilent(NearAttack_Audio); }
    void FarAttackAudioBtn() { playIfSilent(FarAttack_Audio); }
    void HitDamageAudioBtn() { playIfSilent(HitDamage_Audio); }
    void GunShootAudioBtn() { restart(GunShoot_Audio); }
    void RobotAudioBtn() { playIfSilent(Robot_Audio); }
    void MayBayAudioBtn() { playIfSilent(MayBay_Audio); }
    void StopMayBayAudio() { stop(MayBay_Audio); }
    void DongBangAudioBtn() { playIfSilent(DongBang_Audio); }
    void Play_SpinAudio() { playIfSilent(Spin_Audio); }
    void Stop_SpinAudio() { stop(Spin_Audio); }
    void PlayAudioNearByIndex(int index);
    void PlayAudioFarByIndex(int index);

    void visitRefs(eng::RefVisitor& v) override;

private:
    static void restart(const Source& s);
    static void playIfSilent(const Source& s);
    static void stop(const Source& s);
    static void playFromList(const std::vector<Source>& list, int index);
};

// Owns the background music; the first one to start plays it and survives loads.
class BGMusic : public eng::Cloneable<BGMusic> {
public:
    eng::ComponentRef<eng::AudioSource> BGMusic_Wobblo;

    void start() override;
    // Starts the music from its beginning when the sound switch is on and it is silent.
    void Play_BGMusic();
    void Stop_BGMusic();

    void visitRefs(eng::RefVisitor& v) override { v.visit(BGMusic_Wobblo); }
};

// Lets a scene animation start the spin sound through an animation event. It does
// not read the sound switch.
class PlaySpinAudioAnim : public eng::Cloneable<PlaySpinAudioAnim> {
public:
    void DoPlaySpinSound();
    bool onAnimationEvent(std::string_view name) override;
};

// Runs a sound request only while the sound switch is on: the game's one way to ask
// for a sound, so no caller forgets the switch.
void playSound(const eng::Engine& engine, void (SoundManager::*operation)());
// Two requests in a row, the switch and the manager looked up once (neither request
// can change them).
void playSounds(const eng::Engine& engine, void (SoundManager::*first)(), void (SoundManager::*second)());
void playSoundIndexed(const eng::Engine& engine, void (SoundManager::*operation)(int), int index);
// The click convention of every button: the click sound when the switch is on.
void playClick(const eng::Engine& engine);
bool isSoundOn(const eng::Engine& engine);

}  // namespace game
