#pragma once

// One skill use of an object between its start and its request. Seam: the
// record and its steps come with skill use; the world objects only hold
// and count them.
class Start_Skill {};
