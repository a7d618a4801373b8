#!/usr/bin/env bash
# Broken content, end to end: each case copies the shipped assets, breaks one thing in one file and
# runs level 1 headless on the copy. Every case must end without a crash (no signal, no sanitizer
# report), exit 3 (a content error) and log a "content error:" line that names the broken file
# (or the object built from it) and the field.
#
#   tests/app/broken_content.sh <rollquest binary> [generated assets folder]
#
# A file that cannot be parsed at all has no field to name: its line names where the reader stopped.
set -u

bin=${1:?usage: broken_content.sh <rollquest binary> [generated assets folder]}
here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../../assets"
generated=${2:-$(cd "$(dirname "$bin")/.." && pwd)/generated}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | file (under assets/, or gen:<file> for the generated art) | json or text edit (python, on d or t)
#      | the line names this | and this field (or where the parser stopped)
cases=(
"number past double range|Templates/Levels/Level_000.json|t = t.replace('\"_width\": 56', '\"_width\": 1e400', 1)|Level_000.json|number overflow parsing '1e400'"
"integer out of range|SingletonAssets/Game.GameConfig.json|d['_liveMax'] = 4294967301|Game.GameConfig.json|_liveMax"
"huge position|Templates/Levels/Level_000.json|d['children'][4]['position'] = [1e30, 1, 0]|Level_000|position|"
"nesting 10,000 deep|Templates/Levels/Level_000.json|t = t.replace('\"children\": [', '\"children\": [' + '{\"name\": \"n\", \"children\": [' * 10000 + ']}' * 10000 + ',', 1)|Level_000.json|nesting deeper than 64 levels"
"wrong type (a string for a boolean)|Templates/Levels/Level_000.json|d['components'][0]['_isBoss'] = 'yes'|Level_000|_isBoss|"
"wrong type (an object for a list)|Templates/Levels/Level_000.json|d['children'][4]['components'][0]['_points'] = {'x': 1}|Level_000|_points|"
"malformed template|Templates/Levels/Level_000.json|t = t[: len(t) // 2]|Level_000.json|malformed JSON|"
"missing start checkpoint|Templates/Levels/Level_000.json|d['children'] = [c for c in d['children'] if c.get('template') != 'Level/Checkpoint']|Level_000.json|no start checkpoint|"
"missing finish|Templates/Levels/Level_000.json|d['children'] = [c for c in d['children'] if c.get('template') != 'Level/Finish']|Level_000.json|no finish|"
"missing ground|Templates/Levels/Level_000.json|[c.update(layer='Default') for c in d['children'] if c.get('layer') == 'Ground']|Level_000.json|no ground|"
"polygon with 2 points|Templates/Levels/Level_000.json|d['children'][4]['components'][0]['_points'] = [[0, 1], [30, 1]]|Level_000|_points|"
"zero radius|Templates/Items/Coin.json|[k.update(_radius=0) for k in d['components'] if k['type'] == 'rq.CircleCollider2D']|Coin|_radius|"
"empty map list|SingletonAssets/Game.GameConfig.json|d['_mapConfigs'] = []|Game.GameConfig.json|_mapConfigs|"
"map level count 0|SingletonAssets/Game.GameConfig.json|d['_mapLevelCount'] = 0|Game.GameConfig.json|_mapLevelCount|"
"broken finish skin|Templates/Level/FinishSkin.json|t = '{\"name\": '|FinishSkin.json|_objFinishSkin|"
"broken atlas entry|gen:Art/atlas.json|d['sprites']['bg_near_grass']['w'] = 'wide'|atlas.json|sprites.bg_near_grass.w|"
"atlas rectangle off its page|gen:Art/atlas.json|d['sprites']['coin_spin_0']['x'] = 100000|atlas.json|sprites.coin_spin_0.x|"
"broken sorting layers|ProjectSettings/SortingLayers.json|d['layers'] = 'Background'|SortingLayers.json|layers|"
"broken physics layers|ProjectSettings/Layers.json|d['layers'] = 7|Layers.json|layers"
"broken physics settings|ProjectSettings/Physics.json|d['gravity'] = ['down', 0]|Physics.json|gravity|"
"broken rig|Rigs/Ball.json|d['bones'][2]['x'] = 'left'|Ball.json|x|"
)

pass=0 fail=0
failures=()
for entry in "${cases[@]}"; do
    IFS='|' read -r name file edit names field <<<"$entry"
    tmp="$work/case"
    rm -rf "$tmp"
    mkdir -p "$tmp/data"
    cp -r "$assets" "$tmp/assets"
    if [[ $file == gen:* ]]; then
        # The art is generated into the build; the copy needs its pages beside the index.
        file=${file#gen:}
        mkdir -p "$tmp/assets/$(dirname "$file")"
        cp "$generated/$(dirname "$file")"/* "$tmp/assets/$(dirname "$file")/"
    fi
    target="$tmp/assets/$file"
    python3 - "$target" "$edit" <<'EOF'
import json, sys
path, edit = sys.argv[1], sys.argv[2]
t = open(path).read()
if edit.startswith('t = '):
    exec(edit)
else:
    d = json.loads(t)
    exec(edit)
    t = json.dumps(d, indent=1)
open(path, 'w').write(t)
EOF
    timeout 120 "$bin" --headless --assets "$tmp/assets" --level 0 --max-seconds 30 --data-dir "$tmp/data" \
        >"$tmp/stdout" 2>"$tmp/stderr"
    code=$?
    problem=""
    if [ $code -ge 124 ]; then
        problem="ended by signal or time-out (exit $code)"
    elif grep -qE "Sanitizer|runtime error:" "$tmp/stderr"; then
        problem="sanitizer report"
    elif [ $code -ne 3 ]; then
        problem="exit $code, expected 3"
    elif ! grep "content error:" "$tmp/stderr" | grep -F "$names" | grep -qF "$field"; then
        problem="no content error naming $names and $field"
    fi
    if [ -z "$problem" ]; then
        pass=$((pass + 1))
        echo "ok       $name"
    else
        fail=$((fail + 1))
        failures+=("$name")
        echo "FAILED   $name: $problem"
        grep -E "content error|Sanitizer|runtime error|rollquest" "$tmp/stderr" | head -5 | sed 's/^/         /'
    fi
done

echo "broken content: $pass passed, $fail failed"
[ $fail -eq 0 ]
