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
</context>
</TS>
