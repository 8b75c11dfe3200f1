#!/bin/sh
# The cheat panel's dump for a spreadsheet, played on the game from home, lands in the run's
# varnholt.log with the headers of all six tables (the first behind the line's level).
# Arguments: the game, a data folder of this test's, the shipped scripts' folder, and home: the folder
# a new game's chain saves with the tutorial complete, which the suite plays once (tests/app/SuiteHome.h).
set -e
game=$1
data=$2
scripts=$3
home=$4
rm -rf "$data"
cp -R "$home" "$data"
"$game" --cheats --data-dir "$data" --script "$scripts/cheats.script" > /dev/null
for header in 'Container\tType\tActionId\tItemId\tQuantity\tGrade' 'ItemId\tQuantity\tType\tGrade' \
    'ItemType\tQuantity' 'ActionId\tQuantity\tExperience\tStamina' 'NpcId\tQuantity\tLevel\tExperience' \
    'Action\tQuantity\tInstrument\tExperience\tStamina'; do
    line=$(printf "$header")
    if ! grep -qF "$line" "$data/varnholt.log"; then
        echo "varnholt.log has no line \"$header\""
        exit 1
    fi
done
