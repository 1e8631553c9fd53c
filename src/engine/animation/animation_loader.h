#pragma once

// Animator controllers are read from JSON. A file holds either one controller
// object, an array of them, or {"controllers": [ ... ]}. Comments are allowed.
//
// {
//   "controllers": [{
//     "name": "Archer",                          // library key, unique
//     "parameters": [                            // optional
//       {"name": "Attacking", "type": "bool", "default": false},   // default: false
//       {"name": "Hit", "type": "trigger"}       // consumed by the transition that uses it
//     ],
//     "clips": [{
//       "name": "Shoot",
//       "length": 0.8,                           // seconds, > 0
//       "loop": false,                           // default false; a non-looping clip holds its last frame
//       "events": [                              // optional; time within [0, length]
//         {"time": 0.3, "function": "ArcherShooter"},
//         {"time": 0.6, "function": "ArcherIdle"}
//       ],
//       "tracks": [                              // optional; path is relative to the animator's
//         {"path": "Bow/Arrow", "type": "active",            // object ("" = the object itself)
//          "keys": [{"time": 0.0, "value": true}, {"time": 0.3, "value": false}]},
//         {"path": "Weapon", "type": "position",             // local position, linear between keys
//          "keys": [{"time": 0.0, "value": [0, 0, 0]}, {"time": 0.2, "value": [0, 0, 0.6]},
//                   {"time": 0.4, "value": [0, 0, 0]}]}
//       ]
//     }, {"name": "Idle", "length": 1.0, "loop": true}],
//     "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Shoot", "clip": "Shoot"}],
//     "defaultState": "Idle",                    // optional: the first state otherwise
//     "transitions": [                           // optional; checked in this order, first match wins
//       {"from": "Idle", "to": "Shoot", "conditions": [{"param": "Attacking", "equals": true}]},
//       {"from": "Shoot", "to": "Idle", "exitTime": true},   // after the clip has played one full pass
//       {"from": "*", "to": "Idle", "conditions": [{"param": "Hit"}],   // "*" = from any state
//        "canTransitionToSelf": false}           // default false: an any-state move into the
//     ]                                          // current state is skipped
//   }]
// }
//
// A bool condition without "equals" tests for true; a trigger condition takes no
// "equals". Keys and events may be listed in any order (they are sorted by time).
// Each event fires once per pass of its clip, in the frame that reaches its time
// (an event at 0 when the pass starts), by calling onAnimationEvent(function) on
// the components of the animator's object. "exitTime" on a looping clip waits
// for the end of its first pass.
// A controller with any bad field is rejected as a whole with one error line naming
// the controller and the first problem found.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animator_controller.h"

namespace eng {

// The controller described by `json`, or null with `error` set to one line.
std::shared_ptr<const AnimatorController> parseAnimatorController(const nlohmann::json& json, std::string& error);

}  // namespace eng
