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
    <message id="wire_frame">
        <source>wire_frame</source>
        <translation>格线</translation>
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
</context>
</TS>
