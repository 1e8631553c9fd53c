/*
 * Creates one parent object for sound effects and one for music, each with a child object per clip
 * that carries its own audio source. The handles to those sources are stored in the fields of
 * SoundManager and BGMusic on the parents. Splash, game and bonus scenes all run the same builder,
 * so a scene can be entered first and still have its sounds.
 */
#include "game/scenes/persistent_objects.h"

#include "engine/audio/audio_source.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

// The clip name also names the child object. The default is a one-shot at full volume; looping and
// volume are set per call.
eng::ComponentRef<eng::AudioSource> source(eng::Engine& engine, eng::ObjectRef parent, const std::string& clip,
                                           bool loop = false, float volume = 1.0f) {
    eng::ObjectRef o = engine.createObject(clip, parent);
    auto& s = o->addComponent<eng::AudioSource>(clip, loop);
    s.volume = volume;
    return s.refAs<eng::AudioSource>();
}

}  // namespace

void buildSoundObjects(eng::Engine& engine) {
    eng::ObjectRef soundObject = engine.createObject("SoundManager");
    auto& sm = soundObject->addComponent<SoundManager>();
    sm.Click_Audio = source(engine, soundObject, "click");
    sm.Win_Audio = source(engine, soundObject, "win");
    sm.Lose_Audio = source(engine, soundObject, "lose");
    sm.MergePlayer_Audio = source(engine, soundObject, "merge");
    sm.Runner_Audio = source(engine, soundObject, "run", true, 0.6f);
    sm.Die_Audio = source(engine, soundObject, "die");
    sm.NearAttack_Audio = source(engine, soundObject, "near_attack");
    sm.FarAttack_Audio = source(engine, soundObject, "far_attack");
    sm.HitDamage_Audio = source(engine, soundObject, "hit");
    sm.GunShoot_Audio = source(engine, soundObject, "gun");
    sm.Robot_Audio = source(engine, soundObject, "robot");
    sm.MayBay_Audio = source(engine, soundObject, "maybay");
    sm.DongBang_Audio = source(engine, soundObject, "dongbang");
    sm.Spin_Audio = source(engine, soundObject, "spin");
    // The index in each list matches the number in the clip name: entry 3 of listSoundNear plays
    // "near_3". Keep the pushes in ascending order.
    for (int i = 0; i < 10; ++i) {
        sm.listSoundNear.push_back(source(engine, soundObject, "near_" + std::to_string(i)));
        sm.listSoundFar.push_back(source(engine, soundObject, "far_" + std::to_string(i)));
    }

    eng::ObjectRef musicObject = engine.createObject("BGMusic");
    auto& music = musicObject->addComponent<BGMusic>();
    music.BGMusic_Wobblo = source(engine, musicObject, "music", true, 0.45f);
}

}  // namespace game
