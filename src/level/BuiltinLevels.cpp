/*
 * Holds one table pairing each built-in map with its start, and returns entries by reference.
 */
#include "level/BuiltinLevels.h"

#include "shell/Globals.h"

const BuiltinLevel& builtinLevel(int index) {
    static const BuiltinLevel levels[builtinLevelCount] = {
        {level1Map, {100, 2200}},
        {level2Map, {100, 1100}},
        {level3Map, {100, 180}},
    };
    return levels[index];
}
