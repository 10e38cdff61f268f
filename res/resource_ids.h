/* Numbers of the program's embedded pictures (RCDATA). Shared by lumbra.rc and the C++ code,
   so it stays plain preprocessor text. */
#ifndef LUMBRA_RES_RESOURCE_IDS_H
#define LUMBRA_RES_RESOURCE_IDS_H

#define IDR_BANNER_JPEG 101      /* 597x102, the main window's banner */
#define IDR_HELP_BANNER_JPEG 102 /* 206x63, the help window's picture */

/* Title-button glyphs, PNG: 26x18, the close glyph 38x18 */
#define IDR_GLYPH_HELP_PNG 110
#define IDR_GLYPH_MENU_PNG 111
#define IDR_GLYPH_MINIMIZE_PNG 112
#define IDR_GLYPH_MAXIMIZE_PNG 113
#define IDR_GLYPH_RESTORE_PNG 114
#define IDR_GLYPH_CLOSE_PNG 115

#define IDR_THEME_TEXTURE_JPEG 120 /* 50x36, the teal texture tile of the skin theme */

#define IDR_CHECK_MARK_PNG 130 /* 13x12, the tick of a checked check box: green on transparent white */

/* Scroll-bar arrows, PNG, black on transparent: up and down 7x4, left and right 4x7 */
#define IDR_ARROW_UP_PNG 140
#define IDR_ARROW_DOWN_PNG 141
#define IDR_ARROW_LEFT_PNG 142
#define IDR_ARROW_RIGHT_PNG 143

#endif
