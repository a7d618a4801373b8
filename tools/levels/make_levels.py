#!/usr/bin/env python3
"""Writes the hand-built level templates (assets/Templates/Levels/Level_NNN.json) from the short
descriptions in levels.py: ground outlines, pick-ups, checkpoints, boxes, placed object
templates, zoom areas and decoration. Editing levels.py and rerunning this is the way to change a level; the JSON is
checked in so the game never needs Python.

    python3 tools/levels/make_levels.py [OUTPUT_DIR]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levels  # noqa: E402

BOTTOM = -4.0  # ground outlines close this far down, well below the camera's lowest view


def r(v):
    return round(float(v), 3)


def ground(name, surface, profile):
    """A solid island: its top follows `surface` (left to right), its sides drop to BOTTOM."""
    pts = [[r(surface[0][0]), BOTTOM]] + [[r(x), r(y)] for x, y in surface] + [[r(surface[-1][0]), BOTTOM]]
    return {"name": name, "layer": "Ground", "components": [
        {"type": "rq.PolygonCollider2D", "_points": pts},
        {"type": "rq.SpriteShapeRenderer", "_points": pts, "_profile": "Shapes/LevelGround_" + profile,
         "_sortingLayerName": "Ground"}]}


def placed(template, name, x, y, **extra):
    o = {"template": template, "name": name, "position": [r(x), r(y), 0]}
    o.update(extra)
    return o


def sprite(name, sprite_name, x, y, layer="Background", order=0, scale=1.0, flip=False):
    o = {"name": name, "position": [r(x), r(y), 0], "components": [
        {"type": "rq.SpriteRenderer", "_sprite": sprite_name, "_flipX": flip,
         "_sortingLayerName": layer, "_sortingOrder": order}]}
    if scale != 1.0:
        o["scale"] = [r(scale), r(scale), 1]
    return o


def zoom(name, x, y, w, h, value):
    return {"name": name, "position": [r(x), r(y), 0],
            "components": [{"type": "Game.CameraZoomPoint", "_size": [r(w), r(h)], "_value": r(value)}]}


def objects(entries):
    """Placed templates, `(template, x, y[, override[, extra]])`: `override` is the include's field
    overrides by component (`{"Game.PlankHorizontal": {"_moveDistance": 6}}`, child parts as
    `"Block:Game.DropBlock"`), `extra` further entry keys (`scale`, `rotation`). Each is named after
    its template with a running number per template."""
    out, count = [], {}
    for template, x, y, *rest in entries:
        base = template.rsplit("/", 1)[-1]
        count[base] = count.get(base, 0) + 1
        extra = dict(rest[1]) if len(rest) > 1 else {}
        if rest and rest[0]:
            extra["override"] = rest[0]
        out.append(placed(template, f"{base} {count[base]}", x, y, **extra))
    return out


def boss(level):
    """A boss level's boss, `(template, x, y[, override])`, as the level's first child: the boss
    health bar takes its portrait from the first rig under the level, and checkpoints have rigs."""
    if "boss" not in level:
        return []
    template, x, y, *rest = level["boss"]
    extra = {"override": rest[0]} if rest and rest[0] else {}
    return [placed(template, "Boss", x, y, **extra)]


def build(spec):
    kids = boss(spec)
    theme = spec.get("theme", "grass")
    for i, surface in enumerate(spec["ground"]):
        kids.append(ground(f"Ground {i + 1}", surface, levels.GROUND_SHAPES[theme]))
    for i, (x, y, kind, *rest) in enumerate(spec.get("decor", [])):
        flip = bool(rest and rest[0])
        kids.append(sprite(f"Decor {i + 1}", f"decor_{theme}_{kind}", x, y, "Background", 5, 1.0, flip))
    kids.append(placed("Level/Checkpoint", "Start", *spec["start"]))
    for i, (x, y) in enumerate(spec.get("checkpoints", [])):
        kids.append(placed("Level/Checkpoint", f"Checkpoint {i + 1}", x, y))
    for i, (x, y) in enumerate(spec.get("stars", [])):
        kids.append(placed("Items/Star", f"Star {i + 1}", x, y))
    n = 0
    for x, y in spec.get("coins", []):
        n += 1
        kids.append(placed("Items/Coin", f"Coin {n}", x, y))
    for i, (x, y) in enumerate(spec.get("boxes", [])):
        kids.append(placed("Objects/Box", f"Box {i + 1}", x, y))
    kids += objects(spec.get("objects", []))
    for i, (x, y) in enumerate(spec.get("magnets", [])):
        kids.append(placed("Items/Magnet", f"Magnet {i + 1}", x, y))
    for i, z in enumerate(spec.get("zooms", [])):
        kids.append(zoom(f"Zoom {i + 1}", *z))
    kids.append(placed("Level/Finish", "Finish", *spec["finish"]))
    script = {"type": "Game.LevelScript", "_width": spec["width"],
              "_extendHeight": spec.get("extendHeight", 0), "_isBoss": spec.get("isBoss", False)}
    if spec.get("isPlaceholder"):
        script["_isPlaceholder"] = True
    return {"name": spec["name"], "$comment": spec["comment"], "components": [script], "children": kids}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Templates", "Levels")
    for spec in levels.LEVELS:
        path = os.path.join(out, spec["name"] + ".json")
        with open(path, "w") as f:
            json.dump(build(spec), f, indent=1)
            f.write("\n")
        print(path)


if __name__ == "__main__":
    main()
