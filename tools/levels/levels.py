"""The grassland levels, in play order. Units are world units (the ball's radius is 0.31); ground
surfaces are listed left to right and a gap between two islands is a pit. A running ball (7 u/s)
clears about 3.5 units of pit and rises about 1.8 units on a jump: gaps stay at or under 3 and
steps at or under 1.2 so a tap on time wins with room to spare."""


def surface_y(ground, x):
    for s in ground:
        if s[0][0] <= x <= s[-1][0]:
            for (x0, y0), (x1, y1) in zip(s, s[1:]):
                if x0 <= x <= x1 and x1 > x0:
                    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    raise ValueError(f"no ground at x = {x}")


def row(ground, x0, x1, step=1.0, lift=0.45):
    """Coins following the ground from x0 to x1, `lift` above it: collected by rolling."""
    out, x = [], x0
    while x <= x1 + 1e-6:
        out.append((x, surface_y(ground, x) + lift))
        x += step
    return out


def arc(x0, x1, y, height, n):
    """Coins along a jump's arc from (x0, y) up `height` and down to (x1, y)."""
    return [(x0 + (x1 - x0) * i / (n - 1), y + height * 4 * (i / (n - 1)) * (1 - i / (n - 1))) for i in range(n)]


def on(ground, items):
    """Decoration standing on the ground: (x, kind[, flip])."""
    return [(x, surface_y(ground, x), kind, *rest) for x, kind, *rest in items]


G0 = [[(0, 1), (12, 1), (16, 2.2), (20, 2.2), (24, 1), (30, 1)],
      [(32, 1), (40, 1), (44, 2), (56, 2)]]
L0 = {"name": "Level_000", "width": 56, "ground": G0,
      "comment": "Rolling and slopes: a gentle hill, one short pit, a ramp up to the finish.",
      "start": (2, 1), "checkpoints": [(34, 1)], "finish": (53, 2),
      "stars": [(18, 2.9), (31, 2.7), (47.5, 3.7)],
      "coins": row(G0, 5, 11) + row(G0, 14, 22) + row(G0, 35, 39) + row(G0, 45, 50),
      "decor": on(G0, [(3.5, "flower"), (8, "bush"), (25.5, "rock"), (36.5, "flower"), (41, "bush", True),
                       (51, "rock")])}

G1 = [[(0, 1), (14, 1)],
      [(16.5, 1), (24, 1)],
      [(27, 1.8), (34, 1.8)],
      [(36.5, 1), (44, 1), (48, 2), (52, 2)],
      [(55, 2), (70, 2)]]
L1 = {"name": "Level_001", "width": 70, "ground": G1,
      "comment": "Jumping gaps: four pits, each a little wider or higher than the last; a star above every jump.",
      "start": (2, 1), "checkpoints": [(39, 1)], "finish": (66, 2),
      "stars": [(15.25, 2.9), (35.25, 3.1), (53.5, 3.7)],
      "coins": row(G1, 5, 12) + arc(24.5, 26.5, 1.6, 1.2, 3) + row(G1, 28, 33) + row(G1, 45, 51, 1.5) + row(G1, 57, 63),
      "decor": on(G1, [(4, "bush"), (10, "flower"), (20, "rock"), (31, "flower", True), (42, "bush"),
                       (59, "flower"), (68, "bush", True)])}

G2 = [[(0, 1), (10, 1), (15, 2.5), (19, 2.5), (23, 1), (28, 1)],
      [(31, 1), (40, 1), (44, 2), (50, 2), (54, 1), (60, 1)],
      [(62.5, 1), (70, 1), (74, 2.4), (78, 2.4)],
      [(81, 1.5), (90, 1.5), (94, 1), (100, 1)],
      [(102.5, 1), (120, 1)]]
L2 = {"name": "Level_002", "width": 120, "ground": G2,
      "comment": "Checkpoints and a longer run: five islands, two checkpoints to come back to after a fall.",
      "start": (2, 1), "checkpoints": [(33, 1), (57, 1), (84, 1.5)], "finish": (116, 1),
      "stars": [(17, 3.2), (61.25, 2.8), (101.25, 2.8)],
      # A spider over the hilltop path, a walker patrolling the island between the next two pits
      # (it starts by the ledge the ball lands beside, which turns it up the island whichever way
      # it first faces; slowed, so the ball catches it from behind before the far pit) and a bat
      # rising and falling over the pit after it.
      "objects": [("Objects/EnemySpider", 47, 4.4),
                  ("Objects/EnemyGround", 63.1, 1, {"Game.BoxMovement": {"_velocityXMax": 0.8}}),
                  ("Objects/EnemyAir", 79.5, 3.9, {"Game.EnemyAir": {"_destination": [0, -3, 0], "_moveSpeed": 1.33}})],
      "coins": row(G2, 4, 9) + row(G2, 36, 52, 1.0) + row(G2, 65, 77) + row(G2, 87, 98) + row(G2, 105, 112),
      "decor": on(G2, [(5, "flower"), (12, "bush"), (26, "rock"), (38, "flower"), (47, "bush"), (57, "rock", True),
                       (67, "flower"), (88, "bush"), (97, "flower", True), (108, "rock"), (118, "bush")])}

G3 = [[(0, 1), (16, 1), (16, 3.2), (30, 3.2), (34, 2), (40, 2)],
      [(42.5, 2), (60, 2)]]
L3 = {"name": "Level_003", "width": 60, "ground": G3,
      "comment": "Pushing a box for height: the wall is too high to jump; roll the crate against it and climb.",
      "start": (2, 1), "checkpoints": [(22, 3.2), (38.5, 2)], "finish": (56, 2),
      "stars": [(15.4, 2.75), (27, 4.6), (41.25, 3.6)],
      "boxes": [(7, 1.5)],
      # A slug sits at the foot of the wall, where the crate pinches it; a spider hangs over the
      # run down to the pit, and an armoured hedgehog starts by the pit on the last island (the
      # ledge turns it towards the finish whichever way it first faces, and it never sees the ball
      # behind it to charge), slowed so the ball catches it from behind well before the finish.
      "objects": [("Objects/EnemyGroundIdle", 15.62, 1),
                  ("Objects/EnemySpider", 36, 4.1),
                  ("Objects/EnemyGroundArmor", 43.1, 2, {"Game.BoxMovement": {"_velocityXMax": 1.0}})],
      "coins": row(G3, 18, 25) + row(G3, 35, 39) + row(G3, 45, 53),
      "decor": on(G3, [(3, "flower"), (14.5, "rock"), (20, "bush"), (29, "flower", True), (38, "rock"),
                       (48, "bush"), (58, "flower")])}

G4 = [[(0, 4), (8, 4), (20, 1), (26, 1)],
      [(29, 1), (33, 1), (33, 2), (37, 2)],
      [(40, 2.5), (45.5, 2.5)],
      [(48, 1.5), (56, 1.5), (60, 3), (64, 3)],
      [(66.5, 2.2), (80, 2.2)]]
L4 = {"name": "Level_004", "width": 80, "ground": G4, "extendHeight": 2,
      "comment": "A zoom area: a run down the hill into a chain of small islands; the camera pulls back over them.",
      "start": (2, 4), "checkpoints": [(30.5, 1), (50, 1.5)], "finish": (76, 2.2),
      "stars": [(27.5, 2.8), (42.5, 3.4), (65.25, 4.7)],
      "zooms": [(24, -1, 44, 9, 1.35)],
      "coins": row(G4, 9, 19, 1.25) + row(G4, 41, 45) + row(G4, 51, 62) + row(G4, 70, 74),
      "decor": on(G4, [(3, "bush"), (6.5, "flower"), (23, "rock"), (35, "flower"), (53, "bush"), (63, "rock", True),
                       (72, "flower"), (78, "bush", True)])}

G5 = [[(0, 1), (14, 1)],
      [(17, 1), (25, 1), (29, 2.2), (34, 2.2)],
      [(37, 1.2), (46, 1.2), (50, 0.6), (56, 0.6)],
      [(59, 1.5), (75, 1.5)]]
L5 = {"name": "Level_005", "width": 75, "ground": G5,
      "comment": "A free magnet: pick it up early and the coins floating over the pits fly to the ball.",
      "start": (2, 1), "checkpoints": [(20, 1), (40, 1.2)], "finish": (71, 1.5),
      "stars": [(15.5, 2.8), (35.5, 3.9), (57.5, 3.0)],
      "magnets": [(6, 1.5)],
      "coins": arc(12, 19, 3.0, 1.0, 6) + arc(32, 39, 4.0, 1.2, 6) + arc(53, 61, 3.3, 1.0, 6) + row(G5, 62, 68),
      "decor": on(G5, [(3, "flower"), (9, "bush"), (22, "rock"), (31, "flower"), (43, "bush", True), (54, "rock"),
                       (65, "flower", True), (73, "bush")])}



def water(x, bottom, width, height):
    """A pool, its bottom-left corner at (x, bottom); the surface lies 0.25 under its top."""
    return ("Objects/Water", x, bottom, {"Game.WaterScript": {"_size": [width, height]}})


def bridge(x0, x1, y):
    """A rope bridge from x0 to x1 (0.5 units a plank), both ends pinned at height y."""
    return ("Objects/Bridge", x0, y, {"Game.BridgeJoint": {"_pieceCount": int(round((x1 - x0) / 0.5))}})


def lift_gear(x, y, height, speed=1.0):
    """A gear behind a lift's end, rolling up and down the wall to its right in step with a
    PlankVertical of `height` and `speed` placed at the start of the level clock."""
    way = height / speed
    move = {"type": "PFramework.AutoSequence", "_loopTime": -1, "_loopType": "Yoyo", "_autoKill": False,
            "_playOnAwake": True, "_steps": [{"$type": "PFramework.AutoStepTransform", "_type": "Position",
                                              "_end": [0, height, 0], "_duration": way, "_ease": "InOutSine"}]}
    return ("Objects/Gear", x, y, {"Game.GearRenderer": {"_horizontal": False},
                                   "rq.SpriteRenderer": {"_sortingLayerName": "Background", "_sortingOrder": 4}},
            {"components": [move]})


G6 = [[(0, 1), (10, 1)],
      [(18, 1), (28, 1)],
      [(34, 1), (41, 1)],
      [(43.5, 3.2), (50, 3.2)],
      [(57, 3.2), (68, 3.2)]]
L6 = {"name": "Level_006", "width": 68, "ground": G6,
      "comment": "Moving, breaking and dropping platforms: ride a sliding plank over a pit, pass under a "
                 "falling block, roll over planks that give way, take a lift up and a path plank across.",
      "start": (2, 1), "checkpoints": [(19.5, 1), (35.5, 1), (45, 3.2)], "finish": (65, 3.2),
      "stars": [(17.2, 3.0), (31, 1.6), (53.5, 2.2)],
      "objects": [("Objects/PlankHorizontal", 11, 1, {"Game.PlankHorizontal": {"_moveDistance": 6, "_startPos": 0.15}}),
                  ("Objects/DropBlock", 24, 2.4),
                  ("Objects/PlankBreakable", 29, 1), ("Objects/PlankBreakable", 31, 1),
                  ("Objects/PlankBreakable", 33, 1),
                  ("Objects/PlankVertical", 42.4, 1, {"Game.PlankVertical": {"_moveHeight": 2.4}}),
                  ("Objects/PlankMove", 51, 3.2, {"Game.PlankMove": {"_points": [
                      {"_delta": [2.5, -1.5], "_stopDuration": 0}, {"_delta": [2.5, 1.5], "_stopDuration": 0.6}]}}),
                  ("Objects/SpinDecor", 4.5, 1.5, {"Wheel:rq.SpriteRenderer": {"_sortingLayerName": "Background",
                                                                               "_sortingOrder": 4}}),
                  lift_gear(43.0, 0.5, 2.4),
                  ("Objects/Plank", 61.5, 4.3)],
      "coins": row(G6, 4, 9) + arc(10.5, 14.5, 2.2, 1.0, 4) + row(G6, 21, 27) + [(29, 1.5), (30, 1.5), (32, 1.5), (33, 1.5)] +
               row(G6, 36, 39) + row(G6, 46, 49) + row(G6, 60, 63) +
               [(61, 4.75), (62, 4.75)],
      "decor": on(G6, [(3.5, "flower"), (7, "bush"), (20.5, "rock"), (26.5, "flower", True), (37, "bush"),
                       (47.5, "rock"), (61, "flower"), (66.5, "bush", True)])}

G7 = [[(0, 1), (10, 1), (11.2, 0.35), (18.8, 0.35), (20, 1), (28, 1)],
      [(36, 1), (44, 1)],
      [(46.5, 1), (58, 1)]]
L7 = {"name": "Level_007", "width": 58, "ground": G7,
      "comment": "Water: roll through a shallow pool, hop across a deep one on floating crates, and jump "
                 "the narrow well the ball would drown in.",
      "start": (2, 1), "checkpoints": [(24, 1), (38, 1)], "finish": (54, 1),
      "stars": [(15, 0.9), (35.2, 3.45), (45.25, 3.0)],
      "objects": [water(11.2, 0.35, 7.6, 0.42), water(28, -0.8, 8, 1.8), ("Objects/Box", 30, 1.3),
                  ("Objects/Box", 33, 1.3), water(44, -0.8, 2.5, 1.8),
                  ("Objects/PlatformHidden", 51.5, 2.45),
                  ("Objects/Decor", 41, 1, {"rq.SpriteRenderer": {"_sprite": "decor_grass_rock", "_flipX": True}})],
      "coins": row(G7, 4, 9) + row(G7, 12, 18) + row(G7, 21, 26) + row(G7, 38, 43) + row(G7, 48, 52) +
               [(50.5, 2.9), (51.5, 2.9), (52.5, 2.9)],
      "decor": on(G7, [(3.5, "flower"), (7, "bush"), (22, "rock"), (26.5, "flower", True), (39.5, "bush"),
                       (49.5, "rock"), (56, "bush", True)])}

THIN = [[-2, -0.5], [-2, 0], [2, 0], [2, -0.5]]  # a floating block half a unit deep: a rolling ball passes under

G8 = [[(0, 1), (10, 1)],
      [(18, 1), (28, 1), (28, 3.2), (36, 3.2)],
      [(46, 3.2), (60, 3.2)]]
L8 = {"name": "Level_008", "width": 60, "ground": G8, "extendHeight": 2,
      "comment": "Swinging bridges and a box: cross the rope bridge, push the crate against the high wall "
                 "to climb it, then jump the missing planks of the broken bridge at the top.",
      "start": (2, 1), "checkpoints": [(19.5, 1), (31, 3.2)], "finish": (57, 3.2),
      "stars": [(15.7, 2.4), (28.6, 4.1), (41.5, 5.1)],
      "boxes": [(22, 1.5)],
      "objects": [bridge(10, 18, 1), bridge(36, 40, 3.2), bridge(43, 46, 3.2),
                  ("Objects/PlatformGround", 5.5, 2.4, {"rq.PolygonCollider2D": {"_points": THIN},
                                                        "rq.SpriteShapeRenderer": {"_points": THIN}}),
                  ("Objects/BoxPushBackward", 52.5, 3.5)],
      "coins": row(G8, 4, 9) + [(11.5, 1.4), (12.5, 1.2), (17.5, 1.9), (18.5, 1.6)] + row(G8, 24, 26) +
               [(4.5, 2.85), (5.5, 2.85), (6.5, 2.85), (52, 4.25), (53, 4.25)] +
               row(G8, 31, 35) + [(37, 3.4), (38, 3.3), (39.2, 4.1), (40.2, 4.7), (42.8, 4.8), (43.8, 4.3), (45, 3.4)] + row(G8, 48, 51),
      "decor": on(G8, [(3.5, "flower"), (7, "bush"), (20, "rock"), (25.5, "flower"), (33, "bush", True),
                       (49, "rock"), (58.5, "flower")])}

LEVELS = [L0, L1, L2, L3, L4, L5, L6, L7, L8]


def follower_gear(x, y, target):
    """A gear behind a moving plank's end that keeps the height of the body named `target` (Game.RigidFollow
    on a kinematic body), rolling along the wall to its right: for planks driven by a switch, which
    keep no clock of their own a gear's AutoSequence could follow."""
    follow = [{"type": "rq.Rigidbody2D", "_bodyType": "Kinematic"},
              {"type": "Game.RigidFollow", "_tfTarget": "#" + target, "_followX": False, "_followY": True}]
    return ("Objects/Gear", x, y, {"Game.GearRenderer": {"_horizontal": False},
                                   "rq.SpriteRenderer": {"_sortingLayerName": "Background", "_sortingOrder": 4}},
            {"components": follow})


def ceiling(x0, x1, top, depth=1.0):
    """A floating block of ground from x0 to x1 whose underside lies at `top` - `depth` (a ceiling
    for a saw or a crusher to hang from, or a ledge): Objects/PlatformGround with its outline."""
    w = (x1 - x0) / 2
    pts = [[-w, -depth], [-w, 0], [w, 0], [w, -depth]]
    return ("Objects/PlatformGround", (x0 + x1) / 2, top, {"rq.PolygonCollider2D": {"_points": pts},
                                                          "rq.SpriteShapeRenderer": {"_points": pts}})


def ids(*names):
    return ["#" + n for n in names]


def switch(template, x, y, targets, **fields):
    """A button or a lever switching the level objects of the given ids."""
    return (template, x, y, {"Game." + template.rsplit("/", 1)[-1]: {"_switchableObjects": ids(*targets), **fields}})


def named(entry, ident):
    """A placed object (an `objects` entry) that switches, keys and followers name as "#ident"."""
    template, x, y, *rest = entry
    override = rest[0] if rest else {}
    extra = dict(rest[1]) if len(rest) > 1 else {}
    extra["id"] = ident
    return (template, x, y, override, extra)


G9 = [[(0, 1), (17.4, 1), (17.4, -0.1), (18.6, -0.1), (18.6, 1.6), (24.5, 1.6), (26.5, 1), (28.5, 1), (28.5, 0.66),
       (28.7, 0.66), (28.7, 0.39), (29.3, 0.39), (29.3, 0.66), (32.1, 0.66), (32.1, 3.7), (38, 3.7), (38, 1), (44, 1)],
      [(48.15, 1), (60, 1)]]
L9 = {"name": "Level_009", "width": 60, "ground": G9,
      "comment": "Switches and doors: push the lever to open the door, push the crate onto the button so the "
                 "second door stays open, stand on the button that calls the lift down and ride it up to the key "
                 "of the gate, and push the lever that lowers the drawbridge over the last pit.",
      "start": (2, 1), "checkpoints": [(23.5, 1.6), (42.8, 1)], "finish": (56, 1),
      "stars": [(19.5, 3.3), (36.8, 4.25), (46.1, 1.55)],
      "boxes": [(15, 1.5)],
      "objects": [switch("Objects/SwitchHandle", 6.5, 1, ["doorA"]),
                  named(("Objects/DoorSwitch", 10.5, 1), "doorA"),
                  switch("Objects/SwitchButton", 18, -0.1, ["doorB"]),
                  named(("Objects/DoorSwitch", 22, 1.6), "doorB"),
                  # The lift waits at the top; standing on the button calls it down, and stepping off
                  # sends it back up with the ball.
                  switch("Objects/SwitchButton", 29, 0.39, ["lift"]),
                  named(("Objects/PlankSwitch", 31.05, 3.7, {"Game.PlankSwitch": {"_destination": [0, -3.04, 0],
                                                                                 "_fowardSpeed": 1.5,
                                                                                 "_backwardSpeed": 1.0},
                                                            "Body:rq.Rigidbody2D": {"id": "liftbody"}}), "lift"),
                  follower_gear(31.6, 3.7, "liftbody"),
                  ("Objects/DoorKey", 35, 4.3, {"Game.DoorUnlockKey": {"_door": "#gate"}}),
                  named(("Objects/DoorUnlock", 40.5, 1, {"Game.DoorUnlock": {"_index": 1}}), "gate"),
                  switch("Objects/SwitchHandle", 41.8, 1, ["drawbridge"]),
                  named(("Objects/Drawbridge", 44, 1), "drawbridge")],
      "coins": row(G9, 3, 5) + row(G9, 11.5, 14) + [(17.6, 2.2), (18.4, 2.8), (20.6, 2.9), (21.3, 2.3)] + row(G9, 24, 27) +
               [(31.75, 1.8), (31.75, 2.6), (31.75, 3.4)] + [(32.5, 4.15), (33.25, 4.15), (34, 4.15)] +
               [(38.8, 3.2), (39.3, 2.4)] + row(G9, 50, 54),
      "decor": on(G9, [(3.5, "flower"), (8.5, "bush"), (20, "flower", True), (23, "rock"), (26, "bush"),
                       (33.5, "rock"), (37, "flower"), (50, "rock"), (53, "flower"), (58, "bush", True)])}

G10 = [[(0, 1), (30.4, 1), (30.4, -0.1), (31.6, -0.1), (31.6, 1.6), (40, 1.6), (40, 1), (50, 1), (50, 2.2),
        (56.5, 2.2), (56.5, 5.2), (62, 5.2), (62, 1), (68, 1), (68, 4.6), (78, 4.6)]]
L10 = {"name": "Level_010", "width": 78, "ground": G10, "extendHeight": 2,
       "comment": "A hazard run: jump the spikes, pass the swinging saw and the crusher on their beat, drop the "
                  "crate into the slot whose button turns the laser off, jump the cannon's shots, spring up to a "
                  "ledge and ride the fan over the last wall.",
       "start": (2, 1), "checkpoints": [(17, 1), (24, 1), (41.5, 1), (57.5, 5.2)], "finish": (75, 4.6),
       "stars": [(13, 2.6), (55.5, 6.4), (67.8, 5.5)],
       "boxes": [(27, 1.5)],
       "objects": [("Objects/Spikes", 7, 1),
                   ceiling(10.5, 15.5, 4.9, 0.6),
                   ("Objects/SawCeiling", 13, 4.3),
                   ceiling(18.5, 21.5, 6.0, 0.6),
                   ("Objects/Crusher", 20, 1),
                   switch("Objects/SwitchButton", 31, -0.1, ["laser"]),
                   ceiling(33, 36, 4.9, 0.6),
                   named(("Objects/LaserGun", 34.5, 4.05, {"Game.LaserGun": {"_direction": 2}}), "laser"),
                   ("Objects/WallCannon", 50, 1.35, {}, {"rotation": [0, 0, 90]}),
                   ("Objects/Spring", 53.3, 2.2, {"Game.SpringScript": {"_springForce": 12}}),
                   ("Objects/Fan", 67, 1)],
       "coins": row(G10, 3, 5) + arc(5.5, 8.5, 1.6, 1.4, 4) + row(G10, 15.5, 18.5) + row(G10, 19.5, 20.5) +
                row(G10, 22, 26) + row(G10, 33, 39) + arc(42.5, 46.5, 1.6, 1.3, 5) + [(51.5, 2.65), (52.3, 2.65)] +
                row(G10, 58, 61) + [(67.3, 2.6), (67.5, 3.4), (67.6, 4.2)] + row(G10, 70, 73),
       "decor": on(G10, [(3.5, "flower"), (9.5, "rock"), (16, "bush"), (23, "flower", True), (25.5, "bush"),
                         (38.5, "rock"), (42, "flower"), (47, "bush", True), (55.7, "flower"), (59.5, "rock"),
                         (63.5, "bush"), (71, "flower"), (76.5, "bush")])}

LEVELS += [L9, L10]


# Boss levels: one screen wide (the view's 9.92 units at 16:9), walled on both sides above the
# view's top; the finish shows where it stands once the boss is beaten.
ARENA_WIDTH = 9.92
ARENA_FLOOR = 1.0
ARENA_ZOOM = 1.2


def arena(wall_top=10.0, wall_depth=3.0):
    """The arena's ground: one U-shaped island, its floor spanning x 0 to ARENA_WIDTH at ARENA_FLOOR."""
    w = ARENA_WIDTH
    return [[(-wall_depth, wall_top), (0, wall_top), (0, ARENA_FLOOR), (w, ARENA_FLOOR), (w, wall_top),
             (w + wall_depth, wall_top)]]


def boss_arena(name, theme, boss, comment, decor):
    """A boss level on arena(): the ball starts by the left wall, the boss (`(template, x, y[,
    override])`) stands by the right one, and the finish appears in the middle once it is beaten
    (a boss falls in a corner, where a finish would stand under it). The floor is exactly one
    16:9 view wide, so a zoom area over the whole arena pulls the camera back enough to show both
    walls at every aspect: a boss by a wall is never cut by the screen's edge."""
    ground = arena()
    return {"name": name, "width": ARENA_WIDTH, "ground": ground, "isBoss": True, "theme": theme,
            "comment": comment, "start": (1.2, ARENA_FLOOR), "finish": (ARENA_WIDTH / 2, ARENA_FLOOR),
            "zooms": [(-3, -1, ARENA_WIDTH + 6, 14, ARENA_ZOOM)],
            "boss": boss, "decor": on(ground, decor)}


# Against the right wall, as far in as the left corner's landing: the golem's jumps of 1.95 then
# land at 6.91, 4.96, 3.01 and 1.06 and back, so every attack crosses the whole floor.
L11 = boss_arena("Level_011", "grass", ("Objects/BossOne", ARENA_WIDTH - 1.06, ARENA_FLOOR + 1),
                 "Boss One's arena: dodge the golem's rolling jumps by running under it while it is in the air, "
                 "bump it while it is dizzy, six times; the finish then appears in the middle.",
                 [(0.8, "bush"), (3.3, "flower"), (6.9, "rock"), (9.2, "bush", True)])

LEVELS += [L11]


# Maps 1 and 2 (twelve levels each, as GameConfig's _mapLevelCount): their first eleven are
# placeholders until their levels are built, the last is the map's boss arena. Each level names the
# map's art ("grass", "desert", "ice"); the ground shape of that art is GROUND_SHAPES' entry.
GROUND_SHAPES = {"grass": "grass", "desert": "sand", "ice": "snow"}
MAP_LEVELS = 12

PG = [[(0, 1), (16, 1)]]


def placeholder(index, theme):
    """A stand-in level for a map still being built: a short flat run past three stars to the
    finish, in the map's look. The menus show it locked ("coming soon") and never start it, nor
    any level after it; `--level N` still plays it, so nothing that reaches it can fail."""
    return {"name": f"Level_{index:03d}", "width": 16, "ground": PG, "theme": theme, "isPlaceholder": True,
            "comment": "Placeholder: a short run to the finish standing in for a level of this map still to be "
                       "built; the level selection shows it locked as coming soon, and no menu starts it.",
            "start": (2, 1), "finish": (13.5, 1),
            "stars": [(5, 1.6), (7.5, 1.6), (10, 1.6)],
            "coins": row(PG, 4, 11, 1.5),
            "decor": on(PG, [(1, "bush"), (8.7, "rock"), (15.2, "flower", True)])}


LEVELS += [placeholder(i, "desert") for i in range(MAP_LEVELS, 2 * MAP_LEVELS - 1)]

# The crab stops 1.9 from a wall (its _padding), which leaves the ball a safe gap against that wall.
L23 = boss_arena("Level_023", "desert", ("Objects/BossTwo", ARENA_WIDTH - 1.9, ARENA_FLOOR + 1),
                 "Boss Two's sand arena: the crab rolls in its shell to the far wall, stands up and fires a volley "
                 "of bubbles back across the floor; wait by the wall it rolls to or jump the bubbles behind it, then "
                 "bump it while it is dizzy, six times; the finish then appears in the middle.",
                 [(0.8, "bush"), (3.6, "rock"), (6.4, "flower"), (9.2, "bush", True)])

LEVELS += [L23] + [placeholder(i, "ice") for i in range(2 * MAP_LEVELS, 3 * MAP_LEVELS - 1)]

# The yeti jumps as the golem does: from against the right wall every attack crosses the floor.
L35 = boss_arena("Level_035", "ice", ("Objects/BossThree", ARENA_WIDTH - 1.06, ARENA_FLOOR + 1),
                 "Boss Three's snow arena: roll under the yeti's jumps across the floor, step out of the shadows "
                 "where its lobbed snowballs come down, then bump it while it is dizzy, six times; the finish then "
                 "appears in the middle.",
                 [(0.8, "rock"), (3.3, "flower"), (6.9, "bush"), (9.2, "rock", True)])

LEVELS += [L35]
