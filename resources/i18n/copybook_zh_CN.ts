<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="app_name">
        <source>app_name</source>
        <translation>字帖</translation>
    </message>
    <message id="hengshuiti">
        <source>hengshuiti</source>
        <translation>衡水体</translation>
    </message>
    <message id="scan_code">
        <source>scan_code</source>
        <translation>扫码下载应用</translation>
    </message>
    <message id="blank">
        <source>blank</source>
        <translation>空白</translation>
    </message>
    <message id="four_line">
        <source>four_line</source>
        <translation>四线格</translation>
    </message>
    <message id="fourline_dash">
        <source>fourline_dash</source>
        <translation>虚线四线格</translation>
    </message>
    <message id="three_line">
        <source>three_line</source>
        <translation>三线格</translation>
    </message>
    <message id="single_line">
        <source>single_line</source>
        <translation>单线</translation>
    </message>
    <message id="zimuxian">
        <source>zimuxian</source>
        <translation>字母格</translation>
    </message>
    <message id="es_six_line_asi">
        <source>es_six_line_asi</source>
        <translation>阴影六线格</translation>
    </message>
    <message id="es_six">
        <source>es_six</source>
        <translation>六线格</translation>
    </message>
    <message id="es_es_line">
        <source>es_es_line</source>
        <translation>斜线六线格</translation>
    </message>
    <message id="es_es_line_asi">
        <source>es_es_line_asi</source>
        <translation>阴影斜线六线格</translation>
    </message>
    <message id="export_failed">
        <source>export_failed</source>
        <translation>导出失败</translation>
    </message>
    <message id="pdf_export">
        <source>pdf_export</source>
        <translation>导出 PDF</translation>
    </message>
    <message id="pic_export">
        <source>pic_export</source>
        <translation>保存为图片</translation>
    </message>
    <message id="choose_export_way">
        <source>choose_export_way</source>
        <translation>导出</translation>
    </message>
    <message id="export_way_mes">
        <source>export_way_mes</source>
        <translation>选择导出方式</translation>
    </message>
    <message id="save_failed">
        <source>save_failed</source>
        <translation>保存失败</translation>
    </message>
    <message id="save_photo_success">
        <source>save_photo_success</source>
        <translation>已保存到相册</translation>
    </message>
    <message id="cancel">
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message id="alphabet">
        <source>alphabet</source>
        <translation>字母表</translation>
    </message>
    <message id="uppercase">
        <source>uppercase</source>
        <translation>小写字母</translation>
    </message>
    <message id="lowercase">
        <source>lowercase</source>
        <translation>大小写字母</translation>
    </message>
    <message id="my_collection">
        <source>my_collection</source>
        <translation>我的收藏</translation>
    </message>
    <message id="en_poesy">
        <source>en_poesy</source>
        <translation>英文诗歌</translation>
    </message>
    <message id="lyric">
        <source>lyric</source>
        <translation>歌词</translation>
    </message>
    <message id="custom">
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message id="all">
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message id="hand_writing">
        <source>hand_writing</source>
        <translation>手写体</translation>
    </message>
    <message id="classic">
        <source>classic</source>
        <translation>经典</translation>
    </message>
    <message id="load_font_failed">
        <source>load_font_failed</source>
        <translation>字体加载失败</translation>
    </message>
    <message id="download_failed">
        <source>download_failed</source>
        <translation>下载失败</translation>
    </message>
    <message id="wait_loading">
        <source>wait_loading</source>
        <translation>正在下载…</translation>
    </message>
    <message id="neterror_try">
        <source>neterror_try</source>
        <translation>重试</translation>
    </message>
    <message id="download_retrying">
        <source>download_retrying</source>
        <translation>正在重试…</translation>
    </message>
    <message id="app_recommend">
        <source>app_recommend</source>
        <translation>推荐应用</translation>
    </message>
    <message id="back">
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message id="copy_link">
        <source>copy_link</source>
        <translation>复制名称和地址</translation>
    </message>
    <message id="copy_mail">
        <source>copy_mail</source>
        <translation>复制邮箱地址</translation>
    </message>
    <message id="copy_success">
        <source>copy_success</source>
        <translation>已复制</translation>
    </message>
    <message id="font_library">
        <source>font_library</source>
        <translation>字体库</translation>
    </message>
    <message id="general">
        <source>general</source>
        <translation>通用</translation>
    </message>
    <message id="hosted_copy">
        <source>hosted_copy</source>
        <translation>在线版本：</translation>
    </message>
    <message id="input_font_name">
        <source>input_font_name</source>
        <translation>输入字体名称</translation>
    </message>
    <message id="like">
        <source>like</source>
        <translation>收藏</translation>
    </message>
    <message id="like_font_message">
        <source>like_font_message</source>
        <translation>收藏的字体可以在“我的收藏”中找到。</translation>
    </message>
    <message id="like_success">
        <source>like_success</source>
        <translation>收藏成功</translation>
    </message>
    <message id="more">
        <source>more</source>
        <translation>更多</translation>
    </message>
    <message id="my_drafts">
        <source>my_drafts</source>
        <translation>草稿</translation>
    </message>
    <message id="no_drafts">
        <source>no_drafts</source>
        <translation>还没有草稿</translation>
    </message>
    <message id="no_drafts_message">
        <source>no_drafts_message</source>
        <translation>此版本还不支持在字帖上用笔练习，因此暂无草稿。</translation>
    </message>
    <message id="no_liked">
        <source>no_liked</source>
        <translation>还没有收藏</translation>
    </message>
    <message id="no_liked_message">
        <source>no_liked_message</source>
        <translation>点击字体卡片上的爱心即可收藏到这里。</translation>
    </message>
    <message id="no_result">
        <source>no_result</source>
        <translation>没有结果</translation>
    </message>
    <message id="not_now">
        <source>not_now</source>
        <translation>以后再说</translation>
    </message>
    <message id="ok">
        <source>ok</source>
        <translation>好的</translation>
    </message>
    <message id="open_link">
        <source>open_link</source>
        <translation>打开应用页面</translation>
    </message>
    <message id="privacy">
        <source>privacy</source>
        <translation>隐私</translation>
    </message>
    <message id="rate_request_message">
        <source>rate_request_message</source>
        <translation>如果 Copybook 对你的练习有帮助，欢迎写个评价。</translation>
    </message>
    <message id="rate_request_title">
        <source>rate_request_title</source>
        <translation>喜欢 Copybook 吗？</translation>
    </message>
    <message id="rate_us">
        <source>rate_us</source>
        <translation>给我们评分</translation>
    </message>
    <message id="search">
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message id="search_tip">
        <source>search_tip</source>
        <translation>换个名称或名称的一部分试试。</translation>
    </message>
    <message id="settings">
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message id="tintvale_inkhaven_des">
        <source>tintvale_inkhaven_des</source>
        <translation>安静的手写画布</translation>
    </message>
    <message id="tintvale_versebrook_des">
        <source>tintvale_versebrook_des</source>
        <translation>读诗、抄诗</translation>
    </message>
    <message id="welcome_feedback">
        <source>welcome_feedback</source>
        <translation>欢迎反馈</translation>
    </message>
    <message id="welcome_feedback_message">
        <source>welcome_feedback_message</source>
        <translation>未设置邮件程序。请发邮件至</translation>
    </message>
    <message id="share_friend">
        <source>share_friend</source>
        <translation>分享给朋友</translation>
    </message>
    <message id="feedback">
        <source>feedback</source>
        <translation>意见反馈</translation>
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
        <translation>继续：%1</translation>
    </message>
    <message id="preferences">
        <source>preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message id="about">
        <source>about</source>
        <translation>关于字帖</translation>
    </message>
    <message id="about_version">
        <source>about_version</source>
        <translation>版本 %1</translation>
    </message>
    <message id="about_credits">
        <source>about_credits</source>
        <translation>内置字体与程序库</translation>
    </message>
    <message id="about_system_licences">
        <source>about_system_licences</source>
        <translation>下方未附全文的程序库由系统提供，其许可证随之安装（Debian 上位于 /usr/share/doc）。</translation>
    </message>
    <message id="about_licence_of">
        <source>about_licence_of</source>
        <translation>%1 的许可证</translation>
    </message>
    <message id="about_role_handwriting_face">
        <source>about_role_handwriting_face</source>
        <translation>内置手写字体</translation>
    </message>
    <message id="about_role_footer_face">
        <source>about_role_footer_face</source>
        <translation>导出字帖的页脚</translation>
    </message>
    <message id="about_role_icons">
        <source>about_role_icons</source>
        <translation>界面图标</translation>
    </message>
    <message id="about_role_qt">
        <source>about_role_qt</source>
        <translation>窗口、绘制、PDF 与下载</translation>
    </message>
    <message id="about_role_icu">
        <source>about_role_icu</source>
        <translation>拼音与繁简转换</translation>
    </message>
    <message id="about_role_libzip">
        <source>about_role_libzip</source>
        <translation>解压字体压缩包</translation>
    </message>
    <message id="about_role_qrencode">
        <source>about_role_qrencode</source>
        <translation>页脚中的二维码</translation>
    </message>
    <message id="about_role_png">
        <source>about_role_png</source>
        <translation>PNG 导出</translation>
    </message>
    <message id="about_role_freetype">
        <source>about_role_freetype</source>
        <translation>命令行的字体</translation>
    </message>
    <message id="pref_language">
        <source>pref_language</source>
        <translation>界面语言</translation>
    </message>
    <message id="pref_language_system">
        <source>pref_language_system</source>
        <translation>跟随系统</translation>
    </message>
    <message id="pref_language_note">
        <source>pref_language_note</source>
        <translation>新的语言将在下次启动字帖时生效。</translation>
    </message>
    <message id="pref_font_server">
        <source>pref_font_server</source>
        <translation>字体服务器地址</translation>
    </message>
    <message id="pref_save">
        <source>pref_save</source>
        <translation>保存</translation>
    </message>
    <message id="pref_use_default">
        <source>pref_use_default</source>
        <translation>恢复默认</translation>
    </message>
    <message id="pref_font_server_note">
        <source>pref_font_server_note</source>
        <translation>本机没有的字体将从此地址下载。</translation>
    </message>
    <message id="pref_font_server_invalid">
        <source>pref_font_server_invalid</source>
        <translation>请输入以 http:// 或 https:// 开头的地址。</translation>
    </message>
    <message id="pref_save_failed">
        <source>pref_save_failed</source>
        <translation>地址未能保存（%1）。</translation>
    </message>
    <message id="pref_font_server_saved">
        <source>pref_font_server_saved</source>
        <translation>已保存。之后的下载将使用此地址。</translation>
    </message>
    <message id="pref_files">
        <source>pref_files</source>
        <translation>文件存放位置</translation>
    </message>
    <message id="pref_files_home">
        <source>pref_files_home</source>
        <translation>草稿、上次的字帖、偏好设置和已下载的字体：</translation>
    </message>
    <message id="pref_files_pictures">
        <source>pref_files_pictures</source>
        <translation>从应用保存的图片：</translation>
    </message>
    <message id="pref_open_folder">
        <source>pref_open_folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message id="pref_open_folder_failed">
        <source>pref_open_folder_failed</source>
        <translation>无法打开文件夹 %1。</translation>
    </message>
    <message id="pref_downloaded_fonts">
        <source>pref_downloaded_fonts</source>
        <translation>已下载的字体</translation>
    </message>
    <message id="pref_no_downloaded_fonts">
        <source>pref_no_downloaded_fonts</source>
        <translation>尚未下载任何字体。</translation>
    </message>
    <message id="pref_clear_fonts">
        <source>pref_clear_fonts</source>
        <translation>清除已下载的字体…</translation>
    </message>
    <message id="pref_clear_fonts_title">
        <source>pref_clear_fonts_title</source>
        <translation>清除已下载的字体？</translation>
    </message>
    <message id="pref_clear_fonts_message">
        <source>pref_clear_fonts_message</source>
        <translation>下次打开这些字体时会重新下载。你的字帖和草稿不受影响。</translation>
    </message>
    <message id="pref_clear">
        <source>pref_clear</source>
        <translation>清除</translation>
    </message>
    <message id="pref_fonts_cleared">
        <source>pref_fonts_cleared</source>
        <translation>已清除下载的字体</translation>
    </message>
    <message id="pref_fonts_clear_failed">
        <source>pref_fonts_clear_failed</source>
        <translation>部分字体未能删除：%1</translation>
    </message>
    <message id="draft_menu">
        <source>draft_menu</source>
        <translation>草稿操作</translation>
    </message>
    <message id="pref_downloaded_fonts_count" numerus="yes">
        <source>pref_downloaded_fonts_count</source>
        <translation>
            <numerusform>已下载 %n 个字体，共 %1</numerusform>
        </translation>
    </message>
    <message id="font_not_downloaded">
        <source>font_not_downloaded</source>
        <translation>尚未下载</translation>
    </message>
    <message id="privacy_policy">
        <source>privacy_policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="use_of_term">
        <source>use_of_term</source>
        <translation>使用条款</translation>
    </message>
    <message id="input_poesy_name">
        <source>input_poesy_name</source>
        <translation>输入标题、内容或作者</translation>
    </message>
    <message id="warm_tip">
        <source>warm_tip</source>
        <translation>温馨提示</translation>
    </message>
    <message id="warm_tip_message">
        <source>warm_tip_message</source>
        <translation>收藏的文本可以在“我的收藏”中找到。</translation>
    </message>
    <message id="text_library">
        <source>text_library</source>
        <translation>文本库</translation>
    </message>
    <message id="handle_view_accessibility_label">
        <source>handle_view_accessibility_label</source>
        <translation>关闭面板</translation>
    </message>
    <message id="bottom_sheet_accessibility_label">
        <source>bottom_sheet_accessibility_label</source>
        <translation>面板</translation>
    </message>
    <message id="textColor">
        <source>textColor</source>
        <translation>文字</translation>
    </message>
    <message id="lineColor">
        <source>lineColor</source>
        <translation>线条</translation>
    </message>
    <message id="background">
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message id="alpha">
        <source>alpha</source>
        <translation>透明度</translation>
    </message>
    <message id="shuffle_color">
        <source>shuffle_color</source>
        <translation>随机颜色</translation>
    </message>
    <message id="tool_pen">
        <source>tool_pen</source>
        <translation>钢笔</translation>
    </message>
    <message id="tool_pencil">
        <source>tool_pencil</source>
        <translation>铅笔</translation>
    </message>
    <message id="tool_marker">
        <source>tool_marker</source>
        <translation>马克笔</translation>
    </message>
    <message id="tool_eraser">
        <source>tool_eraser</source>
        <translation>整笔橡皮</translation>
    </message>
    <message id="tool_eraser_partial">
        <source>tool_eraser_partial</source>
        <translation>局部橡皮</translation>
    </message>
    <message id="tool_width">
        <source>tool_width</source>
        <translation>粗细 %1</translation>
    </message>
    <message id="close_practice">
        <source>close_practice</source>
        <translation>关闭</translation>
    </message>
    <message id="hide_text">
        <source>hide_text</source>
        <translation>隐藏文字</translation>
    </message>
    <message id="undo">
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message id="redo">
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message id="clear_up">
        <source>clear_up</source>
        <translation>清空</translation>
    </message>
    <message id="export">
        <source>export</source>
        <translation>导出</translation>
    </message>
    <message id="handwriting_image">
        <source>handwriting_image</source>
        <translation>笔迹图片</translation>
    </message>
    <message id="practice_canvas">
        <source>practice_canvas</source>
        <translation>书写区</translation>
    </message>
    <message id="practice_pdf">
        <source>practice_pdf</source>
        <translation>PDF</translation>
    </message>
    <message id="content_library">
        <source>content_library</source>
        <translation>文本库</translation>
    </message>
    <message id="edit">
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message id="wire_frame">
        <source>wire_frame</source>
        <translation>格线</translation>
    </message>
    <message id="color">
        <source>color</source>
        <translation>颜色</translation>
    </message>
    <message id="font_size">
        <source>font_size</source>
        <translation>字号</translation>
    </message>
    <message id="row_height">
        <source>row_height</source>
        <translation>行高</translation>
    </message>
    <message id="adjust_position_tip">
        <source>adjust_position_tip</source>
        <translation>左右拖动刻度尺进行调整</translation>
    </message>
    <message id="text_offset">
        <source>text_offset</source>
        <translation>文字偏移</translation>
    </message>
    <message id="horizontal_offset">
        <source>horizontal_offset</source>
        <translation>水平偏移</translation>
    </message>
    <message id="vertical_offset">
        <source>vertical_offset</source>
        <translation>垂直偏移</translation>
    </message>
    <message id="restore_default">
        <source>restore_default</source>
        <translation>恢复默认</translation>
    </message>
    <message id="fit_to_lines">
        <source>fit_to_lines</source>
        <translation>适配行高</translation>
    </message>
    <message id="font_weight">
        <source>font_weight</source>
        <translation>字重</translation>
    </message>
    <message id="remove_symbol">
        <source>remove_symbol</source>
        <translation>标点</translation>
    </message>
    <message id="unsymbol">
        <source>unsymbol</source>
        <translation>隐藏标点</translation>
    </message>
    <message id="restore_symbol">
        <source>restore_symbol</source>
        <translation>显示标点</translation>
    </message>
    <message id="linmo_mode">
        <source>linmo_mode</source>
        <translation>练习</translation>
    </message>
    <message id="first_linmo_mes">
        <source>first_linmo_mes</source>
        <translation>用触控笔或手指在字帖上书写。描红在文字上书写；临摹在每行文字下留出空行。</translation>
    </message>
    <message id="start_writing">
        <source>start_writing</source>
        <translation>开始书写</translation>
    </message>
    <message id="choose_pra_way">
        <source>choose_pra_way</source>
        <translation>练习方式</translation>
    </message>
    <message id="choose_pra_mes">
        <source>choose_pra_mes</source>
        <translation>在文字上描红，还是在空行上临摹？</translation>
    </message>
    <message id="tracing">
        <source>tracing</source>
        <translation>描红</translation>
    </message>
    <message id="copying">
        <source>copying</source>
        <translation>临摹</translation>
    </message>
    <message id="version_to_low">
        <source>version_to_low</source>
        <translation>系统版本过低，无法在字帖上练习。</translation>
    </message>
    <message id="save_favor">
        <source>save_favor</source>
        <translation>保存到我的收藏</translation>
    </message>
    <message id="done">
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message id="input_content">
        <source>input_content</source>
        <translation>输入或粘贴要练习的文字</translation>
    </message>
    <message id="keep_line_breaks">
        <source>keep_line_breaks</source>
        <translation>保留换行</translation>
    </message>
    <message id="keep_line_breaks_tip">
        <source>keep_line_breaks_tip</source>
        <translation>文字的每一行从新的一行格子开始</translation>
    </message>
    <message id="select_from_lib">
        <source>select_from_lib</source>
        <translation>从文本库选择</translation>
    </message>
    <message id="clear">
        <source>clear</source>
        <translation>清空</translation>
    </message>
    <message id="pack_up">
        <source>pack_up</source>
        <translation>收起</translation>
    </message>
    <message id="input_title">
        <source>input_title</source>
        <translation>为文本命名</translation>
    </message>
    <message id="input_name_no_empty">
        <source>input_name_no_empty</source>
        <translation>名称（必填）</translation>
    </message>
    <message id="finger_writing">
        <source>finger_writing</source>
        <translation>手指写字</translation>
    </message>
    <message id="stylus_writing">
        <source>stylus_writing</source>
        <translation>触控笔写字</translation>
    </message>
    <message id="pan_slide">
        <source>pan_slide</source>
        <translation>滑动</translation>
    </message>
    <message id="pan_lock">
        <source>pan_lock</source>
        <translation>书写</translation>
    </message>
    <message id="点击切换手指/触控笔写字">
        <source>点击切换手指/触控笔写字</source>
        <translation>点击切换手指/触控笔写字</translation>
    </message>
    <message id="finger_tip">
        <source>finger_tip</source>
        <translation>现在可以用手指写字，滚轮用来滚动</translation>
    </message>
    <message id="pen_tip">
        <source>pen_tip</source>
        <translation>现在只有触控笔写字，手指用来滚动</translation>
    </message>
    <message id="auto_opacity">
        <source>auto_opacity</source>
        <translation>文字颜色已经较浅，描红时保持不变</translation>
    </message>
    <message id="保存中...">
        <source>保存中...</source>
        <translation>保存中...</translation>
    </message>
    <message id="保存成功">
        <source>保存成功</source>
        <translation>保存成功</translation>
    </message>
    <message id="system_linmo">
        <source>system_linmo</source>
        <translation>临摹</translation>
    </message>
    <message id="system_miaohong">
        <source>system_miaohong</source>
        <translation>描红</translation>
    </message>
    <message id="请选择退出方式">
        <source>请选择退出方式</source>
        <translation>请选择退出方式</translation>
    </message>
    <message id="直接退出">
        <source>直接退出</source>
        <translation>直接退出</translation>
    </message>
    <message id="保存草稿并退出">
        <source>保存草稿并退出</source>
        <translation>保存草稿并退出</translation>
    </message>
    <message id="photo_saved">
        <source>photo_saved</source>
        <translation>已保存到相册</translation>
    </message>
    <message id="allow">
        <source>allow</source>
        <translation>允许</translation>
    </message>
    <message id="draft">
        <source>draft</source>
        <translation>草稿</translation>
    </message>
    <message id="no_draft_message">
        <source>no_draft_message</source>
        <translation>还没有草稿</translation>
    </message>
    <message id="draft_save_message">
        <source>draft_save_message</source>
        <translation>草稿从哪里来？</translation>
    </message>
    <message id="start_writing_tip">
        <source>start_writing_tip</source>
        <translation>打开字帖，点击练习，写完保存草稿，就会出现在这里。</translation>
    </message>
    <message id="rename">
        <source>rename</source>
        <translation>重命名</translation>
    </message>
    <message id="delete">
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message id="confirm">
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message id="name_no_empty">
        <source>name_no_empty</source>
        <translation>名称不能为空</translation>
    </message>
    <message id="exist_tip">
        <source>exist_tip</source>
        <translation>该文本已在收藏中</translation>
    </message>
    <message id="save_favor_success">
        <source>save_favor_success</source>
        <translation>已收藏</translation>
    </message>
    <message id="refuse_message">
        <source>refuse_message</source>
        <translation>未允许字帖保存到图片文件夹，可在设置中允许。</translation>
    </message>
    <message id="open">
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message id="photo_consent_title">
        <source>photo_consent_title</source>
        <translation>保存到图片</translation>
    </message>
    <message id="photo_consent_message">
        <source>photo_consent_message</source>
        <translation>字帖会把图片保存到图片文件夹中的“Copybook”文件夹。是否允许？</translation>
    </message>
    <message id="deny">
        <source>deny</source>
        <translation>不允许</translation>
    </message>
    <message id="share_title">
        <source>share_title</source>
        <translation>分享字帖</translation>
    </message>
    <message id="share_save_as">
        <source>share_save_as</source>
        <translation>另存为…</translation>
    </message>
    <message id="print">
        <source>print</source>
        <translation>打印…</translation>
    </message>
    <message id="pdf_for_printing">
        <source>pdf_for_printing</source>
        <translation>打印用 PDF</translation>
    </message>
    <message id="paper_choice_message">
        <source>paper_choice_message</source>
        <translation>打印机里放的是哪种纸？</translation>
    </message>
    <message id="paper_a4">
        <source>paper_a4</source>
        <translation>A4（210 × 297 毫米）</translation>
    </message>
    <message id="paper_letter">
        <source>paper_letter</source>
        <translation>Letter（8.5 × 11 英寸）</translation>
    </message>
    <message id="share_open_with">
        <source>share_open_with</source>
        <translation>用默认应用打开</translation>
    </message>
    <message id="share_copy">
        <source>share_copy</source>
        <translation>复制</translation>
    </message>
    <message id="share_copied">
        <source>share_copied</source>
        <translation>已复制</translation>
    </message>
    <message id="share_saved">
        <source>share_saved</source>
        <translation>已保存</translation>
    </message>
    <message id="exporting">
        <source>exporting</source>
        <translation>正在导出…</translation>
    </message>
    <message id="practice_not_ready">
        <source>practice_not_ready</source>
        <translation>在字帖上练习即将随练习页面推出。</translation>
    </message>
    <message id="delete_tip">
        <source>delete_tip</source>
        <translation>删除这个草稿？</translation>
    </message>
    <message id="delete_warning">
        <source>delete_warning</source>
        <translation>草稿和书写内容将被永久删除。</translation>
    </message>
    <message id="draft_more">
        <source>draft_more</source>
        <translation>更多</translation>
    </message>
    <message id="worksheet_name">
        <source>worksheet_name</source>
        <translation>姓名</translation>
    </message>
    <message id="worksheet_date">
        <source>worksheet_date</source>
        <translation>日期</translation>
    </message>
    <message id="worksheet">
        <source>worksheet</source>
        <translation>练习纸</translation>
    </message>
    <message id="fill">
        <source>fill</source>
        <translation>填满</translation>
    </message>
    <message id="fill_off">
        <source>fill_off</source>
        <translation>不填</translation>
    </message>
    <message id="fill_row">
        <source>fill_row</source>
        <translation>整行</translation>
    </message>
    <message id="fill_page">
        <source>fill_page</source>
        <translation>整页</translation>
    </message>
    <message id="repeat">
        <source>repeat</source>
        <translation>重复</translation>
    </message>
    <message id="practice_rows">
        <source>practice_rows</source>
        <translation>练习行</translation>
    </message>
    <message id="trace_style">
        <source>trace_style</source>
        <translation>字形</translation>
    </message>
    <message id="trace_solid">
        <source>trace_solid</source>
        <translation>实心</translation>
    </message>
    <message id="trace_dotted">
        <source>trace_dotted</source>
        <translation>虚点</translation>
    </message>
    <message id="trace_outline">
        <source>trace_outline</source>
        <translation>空心</translation>
    </message>
    <message id="trace_fade">
        <source>trace_fade</source>
        <translation>渐淡</translation>
    </message>
    <message id="name_date_line">
        <source>name_date_line</source>
        <translation>姓名和日期栏</translation>
    </message>
    <message id="worksheet_title">
        <source>worksheet_title</source>
        <translation>标题</translation>
    </message>
    <message id="worksheet_title_placeholder">
        <source>worksheet_title_placeholder</source>
        <translation>练习纸的标题</translation>
    </message>
    <message id="app_footer">
        <source>app_footer</source>
        <translation>应用页脚</translation>
    </message>
    <message id="print_lines">
        <source>print_lines</source>
        <translation>适合打印的线条</translation>
    </message>
    <message id="slant_angle">
        <source>slant_angle</source>
        <translation>斜线角度</translation>
    </message>
    <message id="slant_auto">
        <source>slant_auto</source>
        <translation>自动</translation>
    </message>
    <message id="file_set_aside_title">
        <source>file_set_aside_title</source>
        <translation>有些文件无法读取</translation>
    </message>
    <message id="file_set_aside_message">
        <source>file_set_aside_message</source>
        <translation>无法读取 %1，应用已在没有它的情况下启动。该文件已保留为 %2。</translation>
    </message>
    <message id="file_unreadable_message">
        <source>file_unreadable_message</source>
        <translation>无法读取 %1，也无法将其移到一旁。下次保存可能会覆盖它。</translation>
    </message>
    <message id="file_save_failed">
        <source>file_save_failed</source>
        <translation>无法保存 %1：磁盘可能已满或为只读。之前保存的内容没有改变。</translation>
    </message>
    <message id="image_too_large">
        <source>image_too_large</source>
        <translation>内容太长，无法存为一张图片，请导出为 PDF</translation>
    </message>
    <message id="text_too_long">
        <source>text_too_long</source>
        <translation>文字太长：最多 %1 个字符</translation>
    </message>
    <message id="details">
        <source>details</source>
        <translation>详情</translation>
    </message>
    <message id="tool_color">
        <source>tool_color</source>
        <translation>颜色 %1</translation>
    </message>
    <message id="label_separator">
        <source>label_separator</source>
        <translation>：</translation>
    </message>
    <message id="open_failed_title">
        <source>open_failed_title</source>
        <translation>无法打开网页</translation>
    </message>
    <message id="open_failed_message">
        <source>open_failed_message</source>
        <translation>没有浏览器能打开 %1。可以复制地址，自行打开。</translation>
    </message>
    <message id="address_missing_message">
        <source>address_missing_message</source>
        <translation>此版本的 Copybook 没有这个网页的地址。</translation>
    </message>
    <message id="copy_address">
        <source>copy_address</source>
        <translation>复制地址</translation>
    </message>
    <message id="more_tabs_next">
        <source>more_tabs_next</source>
        <translation>更多设置</translation>
    </message>
    <message id="more_tabs_previous">
        <source>more_tabs_previous</source>
        <translation>前面的设置</translation>
    </message>
</context>
</TS>
