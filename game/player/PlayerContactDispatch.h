// How the ball finds who to tell about a contact: the first IPlayerCollidable on the touched
// collider's object, else on its parents, nearest first.
#pragma once

namespace rq {
class Collider2D;
class GameObject;
}  // namespace rq

namespace Game {

class IPlayerCollidable;
class PlayerScript;

[[nodiscard]] IPlayerCollidable* FindPlayerCollidable(const rq::GameObject* touched);
[[nodiscard]] IPlayerCollidable* FindPlayerCollidable(const rq::Collider2D* other);

enum class PlayerContact { ContactEnter, ContactExit, OverlapEnter, OverlapExit };
// Calls the implementer found for `other`, if any; contacts with plain scenery do nothing.
// Returns whether someone was told.
bool DispatchPlayerContact(const rq::Collider2D* other, PlayerContact what, PlayerScript* player);

}  // namespace Game
