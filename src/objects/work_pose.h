#pragma once

// What a character is seen doing at an object.
enum class WorkPose { Mine, Build, Dig, Cut, Attack, Stand };
