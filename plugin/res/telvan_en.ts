<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>TelvanModule</name>
    <message>
        <source>测井曲线</source>
        <translation>Well Log</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>A view's name: the well's name, then the label.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>TelvanMenu</name>
    <message>
        <source>增加道绘图…</source>
        <translation>Add Track…</translation>
    </message>
    <message>
        <source>增加曲线绘图…</source>
        <translation>Add Curve…</translation>
    </message>
    <message>
        <source>增加深度绘图…</source>
        <translation>Add Depth Track…</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>Properties…</translation>
    </message>
    <message>
        <source>删除绘图</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存缺省模板</source>
        <translation>Save Default Template</translation>
    </message>
    <message>
        <source>保存工程缺省模板</source>
        <translation>Save Project Default Template</translation>
    </message>
</context>
</TS>
