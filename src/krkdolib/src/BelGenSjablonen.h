// The load generator's dialog templates, defined in code.
#pragma once

// Registers the hosts 8304 and 8318 and the pages 8312 to 8316 and 8319; a template that is
// registered already is kept.
void BGen_RegisterTemplates();
