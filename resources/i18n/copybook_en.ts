<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="app_name">
        <source>app_name</source>
        <translation>Copybook</translation>
    </message>
    <message id="hengshuiti">
        <source>hengshuiti</source>
        <translation>Italic Four</translation>
    </message>
    <message id="scan_code">
        <source>scan_code</source>
        <translation>Scan to get the app</translation>
    </message>
    <message id="blank">
        <source>blank</source>
        <translation>Blank</translation>
    </message>
    <message id="four_line">
        <source>four_line</source>
        <translation>Four lines</translation>
    </message>
    <message id="fourline_dash">
        <source>fourline_dash</source>
        <translation>Dashed four lines</translation>
    </message>
    <message id="three_line">
        <source>three_line</source>
        <translation>Three lines</translation>
    </message>
    <message id="single_line">
        <source>single_line</source>
        <translation>Single line</translation>
    </message>
    <message id="zimuxian">
        <source>zimuxian</source>
        <translation>Letter grid</translation>
    </message>
    <message id="es_six_line_asi">
        <source>es_six_line_asi</source>
        <translation>Shaded six lines</translation>
    </message>
    <message id="es_six">
        <source>es_six</source>
        <translation>Six lines</translation>
    </message>
    <message id="es_es_line">
        <source>es_es_line</source>
        <translation>Slanted six lines</translation>
    </message>
    <message id="es_es_line_asi">
        <source>es_es_line_asi</source>
        <translation>Shaded slanted six lines</translation>
    </message>
    <message id="export_failed">
        <source>export_failed</source>
        <translation>Export failed</translation>
    </message>
    <message id="pdf_export">
        <source>pdf_export</source>
        <translation>Export as PDF</translation>
    </message>
    <message id="pic_export">
        <source>pic_export</source>
        <translation>Save as image</translation>
    </message>
    <message id="choose_export_way">
        <source>choose_export_way</source>
        <translation>Export</translation>
    </message>
    <message id="export_way_mes">
        <source>export_way_mes</source>
        <translation>How would you like to export this sheet?</translation>
    </message>
    <message id="save_failed">
        <source>save_failed</source>
        <translation>Saving failed</translation>
    </message>
    <message id="save_photo_success">
        <source>save_photo_success</source>
        <translation>Saved to your pictures</translation>
    </message>
    <message id="cancel">
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="alphabet">
        <source>alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message id="uppercase">
        <source>uppercase</source>
        <translation>Lower-case letters</translation>
    </message>
    <message id="lowercase">
        <source>lowercase</source>
        <translation>Letter pairs</translation>
    </message>
    <message id="my_collection">
        <source>my_collection</source>
        <translation>My collection</translation>
    </message>
    <message id="en_poesy">
        <source>en_poesy</source>
        <translation>Poems</translation>
    </message>
    <message id="lyric">
        <source>lyric</source>
        <translation>Songs</translation>
    </message>
    <message id="custom">
        <source>custom</source>
        <translation>Custom</translation>
    </message>
    <message id="all">
        <source>all</source>
        <translation>All</translation>
    </message>
    <message id="hand_writing">
        <source>hand_writing</source>
        <translation>Handwriting</translation>
    </message>
    <message id="classic">
        <source>classic</source>
        <translation>Classic</translation>
    </message>
    <message id="load_font_failed">
        <source>load_font_failed</source>
        <translation>The font could not be loaded</translation>
    </message>
    <message id="download_failed">
        <source>download_failed</source>
        <translation>Download failed</translation>
    </message>
    <message id="wait_loading">
        <source>wait_loading</source>
        <translation>Downloading…</translation>
    </message>
    <message id="neterror_try">
        <source>neterror_try</source>
        <translation>Retry</translation>
    </message>
    <message id="download_retrying">
        <source>download_retrying</source>
        <translation>Trying again…</translation>
    </message>
    <message id="app_recommend">
        <source>app_recommend</source>
        <translation>Recommended apps</translation>
    </message>
    <message id="back">
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message id="copy_link">
        <source>copy_link</source>
        <translation>Copy name and address</translation>
    </message>
    <message id="copy_mail">
        <source>copy_mail</source>
        <translation>Copy address</translation>
    </message>
    <message id="copy_success">
        <source>copy_success</source>
        <translation>Copied</translation>
    </message>
    <message id="font_library">
        <source>font_library</source>
        <translation>Font library</translation>
    </message>
    <message id="general">
        <source>general</source>
        <translation>General</translation>
    </message>
    <message id="hosted_copy">
        <source>hosted_copy</source>
        <translation>Also online:</translation>
    </message>
    <message id="input_font_name">
        <source>input_font_name</source>
        <translation>Font name</translation>
    </message>
    <message id="like">
        <source>like</source>
        <translation>Like</translation>
    </message>
    <message id="like_font_message">
        <source>like_font_message</source>
        <translation>Liked fonts are kept in My collection.</translation>
    </message>
    <message id="like_success">
        <source>like_success</source>
        <translation>Added to your collection</translation>
    </message>
    <message id="more">
        <source>more</source>
        <translation>Settings</translation>
    </message>
    <message id="my_drafts">
        <source>my_drafts</source>
        <translation>Drafts</translation>
    </message>
    <message id="no_drafts">
        <source>no_drafts</source>
        <translation>No drafts yet</translation>
    </message>
    <message id="no_drafts_message">
        <source>no_drafts_message</source>
        <translation>Practising on a sheet with a pen is not part of this version yet, so there are no drafts to show.</translation>
    </message>
    <message id="no_liked">
        <source>no_liked</source>
        <translation>Nothing liked yet</translation>
    </message>
    <message id="no_liked_message">
        <source>no_liked_message</source>
        <translation>Click the heart on a font card to keep it here.</translation>
    </message>
    <message id="no_result">
        <source>no_result</source>
        <translation>No results</translation>
    </message>
    <message id="not_now">
        <source>not_now</source>
        <translation>Not now</translation>
    </message>
    <message id="ok">
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message id="open_link">
        <source>open_link</source>
        <translation>Open the app's page</translation>
    </message>
    <message id="privacy">
        <source>privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="rate_request_message">
        <source>rate_request_message</source>
        <translation>If Copybook helps you practise, a review helps others find it.</translation>
    </message>
    <message id="rate_request_title">
        <source>rate_request_title</source>
        <translation>Enjoying Copybook?</translation>
    </message>
    <message id="rate_us">
        <source>rate_us</source>
        <translation>Rate Copybook</translation>
    </message>
    <message id="search">
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message id="search_tip">
        <source>search_tip</source>
        <translation>Try another name, or a part of one.</translation>
    </message>
    <message id="settings">
        <source>settings</source>
        <translation>Settings</translation>
    </message>
    <message id="tintvale_inkhaven_des">
        <source>tintvale_inkhaven_des</source>
        <translation>A quiet canvas for handwriting</translation>
    </message>
    <message id="tintvale_versebrook_des">
        <source>tintvale_versebrook_des</source>
        <translation>Poems to read and copy out</translation>
    </message>
    <message id="welcome_feedback">
        <source>welcome_feedback</source>
        <translation>Feedback welcome</translation>
    </message>
    <message id="welcome_feedback_message">
        <source>welcome_feedback_message</source>
        <translation>No mail program is set up. Write to us at</translation>
    </message>
    <message id="share_friend">
        <source>share_friend</source>
        <translation>Share with friends</translation>
    </message>
    <message id="feedback">
        <source>feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message id="tintvale_inkhaven">
        <source>tintvale_inkhaven</source>
        <translation>Inkhaven</translation>
    </message>
    <message id="tintvale_versebrook">
        <source>tintvale_versebrook</source>
        <translation>Versebrook</translation>
    </message>
    <message id="continue_sheet">
        <source>continue_sheet</source>
        <translation>Continue: %1</translation>
    </message>
    <message id="preferences">
        <source>preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="about">
        <source>about</source>
        <translation>About Copybook</translation>
    </message>
    <message id="about_version">
        <source>about_version</source>
        <translation>Version %1</translation>
    </message>
    <message id="about_credits">
        <source>about_credits</source>
        <translation>Bundled fonts and libraries</translation>
    </message>
    <message id="about_system_licences">
        <source>about_system_licences</source>
        <translation>The libraries without a text below are the system's; their licences are installed with them (on Debian under /usr/share/doc).</translation>
    </message>
    <message id="about_licence_of">
        <source>about_licence_of</source>
        <translation>Licence of %1</translation>
    </message>
    <message id="about_role_handwriting_face">
        <source>about_role_handwriting_face</source>
        <translation>the built-in handwriting face</translation>
    </message>
    <message id="about_role_footer_face">
        <source>about_role_footer_face</source>
        <translation>the footer of exported sheets</translation>
    </message>
    <message id="about_role_icons">
        <source>about_role_icons</source>
        <translation>the interface's icons</translation>
    </message>
    <message id="about_role_qt">
        <source>about_role_qt</source>
        <translation>the windows, drawing, PDF and downloads</translation>
    </message>
    <message id="about_role_icu">
        <source>about_role_icu</source>
        <translation>pinyin and traditional-to-simplified conversion</translation>
    </message>
    <message id="about_role_libzip">
        <source>about_role_libzip</source>
        <translation>opening the font archives</translation>
    </message>
    <message id="about_role_qrencode">
        <source>about_role_qrencode</source>
        <translation>the QR code in the footer</translation>
    </message>
    <message id="about_role_png">
        <source>about_role_png</source>
        <translation>PNG export</translation>
    </message>
    <message id="about_role_freetype">
        <source>about_role_freetype</source>
        <translation>the command line's fonts</translation>
    </message>
    <message id="pref_language">
        <source>pref_language</source>
        <translation>Interface language</translation>
    </message>
    <message id="pref_language_system">
        <source>pref_language_system</source>
        <translation>The system's language</translation>
    </message>
    <message id="pref_language_note">
        <source>pref_language_note</source>
        <translation>A new language applies the next time Copybook starts.</translation>
    </message>
    <message id="pref_font_server">
        <source>pref_font_server</source>
        <translation>Font server address</translation>
    </message>
    <message id="pref_save">
        <source>pref_save</source>
        <translation>Save</translation>
    </message>
    <message id="pref_use_default">
        <source>pref_use_default</source>
        <translation>Use the default</translation>
    </message>
    <message id="pref_font_server_note">
        <source>pref_font_server_note</source>
        <translation>Fonts that are not on this computer are downloaded from this address.</translation>
    </message>
    <message id="pref_font_server_invalid">
        <source>pref_font_server_invalid</source>
        <translation>Enter an address that starts with http:// or https://.</translation>
    </message>
    <message id="pref_save_failed">
        <source>pref_save_failed</source>
        <translation>The address could not be saved (%1).</translation>
    </message>
    <message id="pref_font_server_saved">
        <source>pref_font_server_saved</source>
        <translation>Saved. The next download uses this address.</translation>
    </message>
    <message id="pref_files">
        <source>pref_files</source>
        <translation>Where files are kept</translation>
    </message>
    <message id="pref_files_home">
        <source>pref_files_home</source>
        <translation>Drafts, the last sheet, preferences and downloaded fonts:</translation>
    </message>
    <message id="pref_files_pictures">
        <source>pref_files_pictures</source>
        <translation>Pictures saved from the app:</translation>
    </message>
    <message id="pref_open_folder">
        <source>pref_open_folder</source>
        <translation>Open folder</translation>
    </message>
    <message id="pref_open_folder_failed">
        <source>pref_open_folder_failed</source>
        <translation>The folder %1 could not be opened.</translation>
    </message>
    <message id="pref_downloaded_fonts">
        <source>pref_downloaded_fonts</source>
        <translation>Downloaded fonts</translation>
    </message>
    <message id="pref_no_downloaded_fonts">
        <source>pref_no_downloaded_fonts</source>
        <translation>No font has been downloaded.</translation>
    </message>
    <message id="pref_clear_fonts">
        <source>pref_clear_fonts</source>
        <translation>Clear downloaded fonts…</translation>
    </message>
    <message id="pref_clear_fonts_title">
        <source>pref_clear_fonts_title</source>
        <translation>Clear downloaded fonts?</translation>
    </message>
    <message id="pref_clear_fonts_message">
        <source>pref_clear_fonts_message</source>
        <translation>The fonts are downloaded again the next time you open them. Your sheets and drafts stay.</translation>
    </message>
    <message id="pref_clear">
        <source>pref_clear</source>
        <translation>Clear</translation>
    </message>
    <message id="pref_fonts_cleared">
        <source>pref_fonts_cleared</source>
        <translation>Downloaded fonts cleared</translation>
    </message>
    <message id="pref_fonts_clear_failed">
        <source>pref_fonts_clear_failed</source>
        <translation>Some fonts could not be removed: %1</translation>
    </message>
    <message id="draft_menu">
        <source>draft_menu</source>
        <translation>Draft actions</translation>
    </message>
    <message id="pref_downloaded_fonts_count" numerus="yes">
        <source>pref_downloaded_fonts_count</source>
        <translation>
            <numerusform>%n font downloaded, %1</numerusform>
            <numerusform>%n fonts downloaded, %1</numerusform>
        </translation>
    </message>
    <message id="font_not_downloaded">
        <source>font_not_downloaded</source>
        <translation>Not downloaded yet</translation>
    </message>
    <message id="privacy_policy">
        <source>privacy_policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="use_of_term">
        <source>use_of_term</source>
        <translation>Terms of use</translation>
    </message>
    <message id="input_poesy_name">
        <source>input_poesy_name</source>
        <translation>Title, words or author</translation>
    </message>
    <message id="warm_tip">
        <source>warm_tip</source>
        <translation>Tip</translation>
    </message>
    <message id="warm_tip_message">
        <source>warm_tip_message</source>
        <translation>Liked texts are kept in My collection.</translation>
    </message>
    <message id="text_library">
        <source>text_library</source>
        <translation>Text library</translation>
    </message>
    <message id="handle_view_accessibility_label">
        <source>handle_view_accessibility_label</source>
        <translation>Close the panel</translation>
    </message>
    <message id="bottom_sheet_accessibility_label">
        <source>bottom_sheet_accessibility_label</source>
        <translation>Panel</translation>
    </message>
    <message id="textColor">
        <source>textColor</source>
        <translation>Text</translation>
    </message>
    <message id="lineColor">
        <source>lineColor</source>
        <translation>Lines</translation>
    </message>
    <message id="background">
        <source>background</source>
        <translation>Background</translation>
    </message>
    <message id="alpha">
        <source>alpha</source>
        <translation>Opacity</translation>
    </message>
    <message id="shuffle_color">
        <source>shuffle_color</source>
        <translation>Random colour</translation>
    </message>
    <message id="tool_pen">
        <source>tool_pen</source>
        <translation>Pen</translation>
    </message>
    <message id="tool_pencil">
        <source>tool_pencil</source>
        <translation>Pencil</translation>
    </message>
    <message id="tool_marker">
        <source>tool_marker</source>
        <translation>Marker</translation>
    </message>
    <message id="tool_eraser">
        <source>tool_eraser</source>
        <translation>Stroke eraser</translation>
    </message>
    <message id="tool_eraser_partial">
        <source>tool_eraser_partial</source>
        <translation>Eraser</translation>
    </message>
    <message id="tool_width">
        <source>tool_width</source>
        <translation>Width %1</translation>
    </message>
    <message id="close_practice">
        <source>close_practice</source>
        <translation>Close</translation>
    </message>
    <message id="hide_text">
        <source>hide_text</source>
        <translation>Hide text</translation>
    </message>
    <message id="undo">
        <source>undo</source>
        <translation>Undo</translation>
    </message>
    <message id="redo">
        <source>redo</source>
        <translation>Redo</translation>
    </message>
    <message id="clear_up">
        <source>clear_up</source>
        <translation>Clear</translation>
    </message>
    <message id="export">
        <source>export</source>
        <translation>Export</translation>
    </message>
    <message id="handwriting_image">
        <source>handwriting_image</source>
        <translation>Handwriting image</translation>
    </message>
    <message id="practice_canvas">
        <source>practice_canvas</source>
        <translation>Writing surface</translation>
    </message>
    <message id="practice_pdf">
        <source>practice_pdf</source>
        <translation>PDF</translation>
    </message>
    <message id="content_library">
        <source>content_library</source>
        <translation>Library</translation>
    </message>
    <message id="edit">
        <source>edit</source>
        <translation>Edit</translation>
    </message>
    <message id="wire_frame">
        <source>wire_frame</source>
        <translation>Ruling</translation>
    </message>
    <message id="color">
        <source>color</source>
        <translation>Colour</translation>
    </message>
    <message id="font_size">
        <source>font_size</source>
        <translation>Text size</translation>
    </message>
    <message id="row_height">
        <source>row_height</source>
        <translation>Row height</translation>
    </message>
    <message id="adjust_position_tip">
        <source>adjust_position_tip</source>
        <translation>Drag the ruler to adjust</translation>
    </message>
    <message id="text_offset">
        <source>text_offset</source>
        <translation>Text offset</translation>
    </message>
    <message id="horizontal_offset">
        <source>horizontal_offset</source>
        <translation>Horizontal</translation>
    </message>
    <message id="vertical_offset">
        <source>vertical_offset</source>
        <translation>Vertical</translation>
    </message>
    <message id="restore_default">
        <source>restore_default</source>
        <translation>Restore</translation>
    </message>
    <message id="fit_to_lines">
        <source>fit_to_lines</source>
        <translation>Fit to lines</translation>
    </message>
    <message id="font_weight">
        <source>font_weight</source>
        <translation>Weight</translation>
    </message>
    <message id="remove_symbol">
        <source>remove_symbol</source>
        <translation>Punctuation</translation>
    </message>
    <message id="unsymbol">
        <source>unsymbol</source>
        <translation>Hide punctuation</translation>
    </message>
    <message id="restore_symbol">
        <source>restore_symbol</source>
        <translation>Show punctuation</translation>
    </message>
    <message id="linmo_mode">
        <source>linmo_mode</source>
        <translation>Practise</translation>
    </message>
    <message id="first_linmo_mes">
        <source>first_linmo_mes</source>
        <translation>Write on the sheet with a stylus or your finger. Tracing writes over the text; copying leaves an empty row under each line.</translation>
    </message>
    <message id="start_writing">
        <source>start_writing</source>
        <translation>Start writing</translation>
    </message>
    <message id="choose_pra_way">
        <source>choose_pra_way</source>
        <translation>Practise</translation>
    </message>
    <message id="choose_pra_mes">
        <source>choose_pra_mes</source>
        <translation>Trace over the text, or copy it on the empty rows?</translation>
    </message>
    <message id="tracing">
        <source>tracing</source>
        <translation>Tracing</translation>
    </message>
    <message id="copying">
        <source>copying</source>
        <translation>Copying</translation>
    </message>
    <message id="version_to_low">
        <source>version_to_low</source>
        <translation>This system is too old for practising on the sheet.</translation>
    </message>
    <message id="save_favor">
        <source>save_favor</source>
        <translation>Save to My collection</translation>
    </message>
    <message id="done">
        <source>done</source>
        <translation>Done</translation>
    </message>
    <message id="input_content">
        <source>input_content</source>
        <translation>Type or paste the text to practise</translation>
    </message>
    <message id="keep_line_breaks">
        <source>keep_line_breaks</source>
        <translation>Keep line breaks</translation>
    </message>
    <message id="keep_line_breaks_tip">
        <source>keep_line_breaks_tip</source>
        <translation>Each line of the text starts a new row</translation>
    </message>
    <message id="select_from_lib">
        <source>select_from_lib</source>
        <translation>From the library</translation>
    </message>
    <message id="clear">
        <source>clear</source>
        <translation>Clear</translation>
    </message>
    <message id="pack_up">
        <source>pack_up</source>
        <translation>Done</translation>
    </message>
    <message id="input_title">
        <source>input_title</source>
        <translation>Name this text</translation>
    </message>
    <message id="input_name_no_empty">
        <source>input_name_no_empty</source>
        <translation>Name (required)</translation>
    </message>
    <message id="finger_writing">
        <source>finger_writing</source>
        <translation>Finger writing</translation>
    </message>
    <message id="stylus_writing">
        <source>stylus_writing</source>
        <translation>Stylus writing</translation>
    </message>
    <message id="pan_slide">
        <source>pan_slide</source>
        <translation>Scroll</translation>
    </message>
    <message id="pan_lock">
        <source>pan_lock</source>
        <translation>Write</translation>
    </message>
    <message id="点击切换手指/触控笔写字">
        <source>点击切换手指/触控笔写字</source>
        <translation>Click to switch between finger and stylus writing</translation>
    </message>
    <message id="finger_tip">
        <source>finger_tip</source>
        <translation>Your finger writes now; the wheel scrolls</translation>
    </message>
    <message id="pen_tip">
        <source>pen_tip</source>
        <translation>Only the stylus writes now; your finger scrolls</translation>
    </message>
    <message id="auto_opacity">
        <source>auto_opacity</source>
        <translation>The text is already light, so it stays as it is for tracing</translation>
    </message>
    <message id="保存中...">
        <source>保存中...</source>
        <translation>Saving…</translation>
    </message>
    <message id="保存成功">
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message id="system_linmo">
        <source>system_linmo</source>
        <translation>Copying</translation>
    </message>
    <message id="system_miaohong">
        <source>system_miaohong</source>
        <translation>Tracing</translation>
    </message>
    <message id="请选择退出方式">
        <source>请选择退出方式</source>
        <translation>How do you want to leave?</translation>
    </message>
    <message id="直接退出">
        <source>直接退出</source>
        <translation>Leave without saving</translation>
    </message>
    <message id="保存草稿并退出">
        <source>保存草稿并退出</source>
        <translation>Save draft and leave</translation>
    </message>
    <message id="photo_saved">
        <source>photo_saved</source>
        <translation>Saved to Pictures</translation>
    </message>
    <message id="allow">
        <source>allow</source>
        <translation>Allow</translation>
    </message>
    <message id="draft">
        <source>draft</source>
        <translation>Drafts</translation>
    </message>
    <message id="no_draft_message">
        <source>no_draft_message</source>
        <translation>No drafts yet</translation>
    </message>
    <message id="draft_save_message">
        <source>draft_save_message</source>
        <translation>How do drafts get here?</translation>
    </message>
    <message id="start_writing_tip">
        <source>start_writing_tip</source>
        <translation>Open a sheet, click Practise, write on it and save a draft: it appears here.</translation>
    </message>
    <message id="rename">
        <source>rename</source>
        <translation>Rename</translation>
    </message>
    <message id="delete">
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message id="confirm">
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="name_no_empty">
        <source>name_no_empty</source>
        <translation>The name cannot be empty</translation>
    </message>
    <message id="exist_tip">
        <source>exist_tip</source>
        <translation>This text is already in your collection</translation>
    </message>
    <message id="save_favor_success">
        <source>save_favor_success</source>
        <translation>Saved to My collection</translation>
    </message>
    <message id="refuse_message">
        <source>refuse_message</source>
        <translation>Copybook may not save to your Pictures folder. You can allow it in the settings.</translation>
    </message>
    <message id="open">
        <source>open</source>
        <translation>Open</translation>
    </message>
    <message id="photo_consent_title">
        <source>photo_consent_title</source>
        <translation>Save to Pictures</translation>
    </message>
    <message id="photo_consent_message">
        <source>photo_consent_message</source>
        <translation>Copybook saves images into a "Copybook" folder in your Pictures folder. Allow this?</translation>
    </message>
    <message id="deny">
        <source>deny</source>
        <translation>Don't allow</translation>
    </message>
    <message id="share_title">
        <source>share_title</source>
        <translation>Share the sheet</translation>
    </message>
    <message id="share_save_as">
        <source>share_save_as</source>
        <translation>Save a copy as…</translation>
    </message>
    <message id="print">
        <source>print</source>
        <translation>Print…</translation>
    </message>
    <message id="pdf_for_printing">
        <source>pdf_for_printing</source>
        <translation>PDF for printing</translation>
    </message>
    <message id="paper_choice_message">
        <source>paper_choice_message</source>
        <translation>Which paper is in your printer?</translation>
    </message>
    <message id="paper_a4">
        <source>paper_a4</source>
        <translation>A4 (210 × 297 mm)</translation>
    </message>
    <message id="paper_letter">
        <source>paper_letter</source>
        <translation>Letter (8.5 × 11 in)</translation>
    </message>
    <message id="share_open_with">
        <source>share_open_with</source>
        <translation>Open with the default app</translation>
    </message>
    <message id="share_copy">
        <source>share_copy</source>
        <translation>Copy</translation>
    </message>
    <message id="share_copied">
        <source>share_copied</source>
        <translation>Copied</translation>
    </message>
    <message id="share_saved">
        <source>share_saved</source>
        <translation>Saved</translation>
    </message>
    <message id="exporting">
        <source>exporting</source>
        <translation>Exporting…</translation>
    </message>
    <message id="practice_not_ready">
        <source>practice_not_ready</source>
        <translation>Practising on the sheet arrives with the practice screen.</translation>
    </message>
    <message id="delete_tip">
        <source>delete_tip</source>
        <translation>Delete this draft?</translation>
    </message>
    <message id="delete_warning">
        <source>delete_warning</source>
        <translation>The draft and its writing will be gone for good.</translation>
    </message>
    <message id="draft_more">
        <source>draft_more</source>
        <translation>More</translation>
    </message>
    <message id="worksheet_name">
        <source>worksheet_name</source>
        <translation>Name</translation>
    </message>
    <message id="worksheet_date">
        <source>worksheet_date</source>
        <translation>Date</translation>
    </message>
    <message id="worksheet">
        <source>worksheet</source>
        <translation>Worksheet</translation>
    </message>
    <message id="fill">
        <source>fill</source>
        <translation>Fill</translation>
    </message>
    <message id="fill_off">
        <source>fill_off</source>
        <translation>Off</translation>
    </message>
    <message id="fill_row">
        <source>fill_row</source>
        <translation>Row</translation>
    </message>
    <message id="fill_page">
        <source>fill_page</source>
        <translation>Page</translation>
    </message>
    <message id="repeat">
        <source>repeat</source>
        <translation>Repeat</translation>
    </message>
    <message id="practice_rows">
        <source>practice_rows</source>
        <translation>Practice rows</translation>
    </message>
    <message id="trace_style">
        <source>trace_style</source>
        <translation>Letters</translation>
    </message>
    <message id="trace_solid">
        <source>trace_solid</source>
        <translation>Solid</translation>
    </message>
    <message id="trace_dotted">
        <source>trace_dotted</source>
        <translation>Dotted</translation>
    </message>
    <message id="trace_outline">
        <source>trace_outline</source>
        <translation>Outline</translation>
    </message>
    <message id="trace_fade">
        <source>trace_fade</source>
        <translation>Fading</translation>
    </message>
    <message id="name_date_line">
        <source>name_date_line</source>
        <translation>Name and date line</translation>
    </message>
    <message id="worksheet_title">
        <source>worksheet_title</source>
        <translation>Title</translation>
    </message>
    <message id="worksheet_title_placeholder">
        <source>worksheet_title_placeholder</source>
        <translation>A title for the sheet</translation>
    </message>
    <message id="app_footer">
        <source>app_footer</source>
        <translation>App footer</translation>
    </message>
    <message id="print_lines">
        <source>print_lines</source>
        <translation>Print-friendly lines</translation>
    </message>
    <message id="slant_angle">
        <source>slant_angle</source>
        <translation>Slant</translation>
    </message>
    <message id="slant_auto">
        <source>slant_auto</source>
        <translation>Auto</translation>
    </message>
    <message id="file_set_aside_title">
        <source>file_set_aside_title</source>
        <translation>Some of your files could not be read</translation>
    </message>
    <message id="file_set_aside_message">
        <source>file_set_aside_message</source>
        <translation>%1 could not be read, so the app started without it. The file was kept as %2.</translation>
    </message>
    <message id="file_unreadable_message">
        <source>file_unreadable_message</source>
        <translation>%1 could not be read, and it could not be moved aside either. The next save may replace it.</translation>
    </message>
    <message id="file_save_failed">
        <source>file_save_failed</source>
        <translation>Could not save %1: the disk may be full or read-only. What was saved before is unchanged.</translation>
    </message>
    <message id="image_too_large">
        <source>image_too_large</source>
        <translation>Too long for one image: export it as a PDF instead</translation>
    </message>
    <message id="text_too_long">
        <source>text_too_long</source>
        <translation>The text is too long: at most %1 characters</translation>
    </message>
    <message id="details">
        <source>details</source>
        <translation>Details</translation>
    </message>
    <message id="tool_color">
        <source>tool_color</source>
        <translation>Colour %1</translation>
    </message>
    <message id="label_separator">
        <source>label_separator</source>
        <translation>: </translation>
    </message>
    <message id="open_failed_title">
        <source>open_failed_title</source>
        <translation>Could not open the page</translation>
    </message>
    <message id="open_failed_message">
        <source>open_failed_message</source>
        <translation>No web browser opened %1. Copy the address to open it yourself.</translation>
    </message>
    <message id="address_missing_message">
        <source>address_missing_message</source>
        <translation>This copy of Copybook has no address for that page.</translation>
    </message>
    <message id="copy_address">
        <source>copy_address</source>
        <translation>Copy address</translation>
    </message>
    <message id="more_tabs_next">
        <source>more_tabs_next</source>
        <translation>More settings</translation>
    </message>
    <message id="more_tabs_previous">
        <source>more_tabs_previous</source>
        <translation>Earlier settings</translation>
    </message>
</context>
</TS>
