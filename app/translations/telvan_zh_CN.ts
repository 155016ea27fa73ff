<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>DepthRangeDialog</name>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>终止</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1：“%2”不是数字</translation>
    </message>
    <message>
        <source>%1: %2 must be greater than the start, %3</source>
        <translation>%1：%2 必须大于起始值 %3</translation>
    </message>
    <message>
        <source>the log runs from %1 to %2</source>
        <translation>测井数据范围为 %1 至 %2</translation>
    </message>
    <message>
        <source>%1: %2 lies outside the log; %3</source>
        <translation>%1：%2 超出测井数据范围；%3</translation>
    </message>
    <message>
        <source>Depth Range</source>
        <translation>深度范围</translation>
    </message>
    <message>
        <source>&amp;Start time</source>
        <translation>起始时间(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start depth</source>
        <translation>起始深度(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;End time</source>
        <translation>终止时间(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;End depth</source>
        <translation>终止深度(&amp;E)</translation>
    </message>
    <message>
        <source>The log runs from %1 to %2.</source>
        <translation>测井数据范围为 %1 至 %2。</translation>
    </message>
</context>
<context>
    <name>LogHeaderPanel</name>
    <message>
        <source>LAS version</source>
        <translation>LAS 版本</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>井名</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>油田</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>井位</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>UWI</source>
        <translation>唯一井号</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API 井号</translation>
    </message>
    <message>
        <source>Service company</source>
        <translation>测井公司</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>终止</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>空值</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Log Header</source>
        <translation>测井头信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>No log is open.</source>
        <translation>没有打开测井数据。</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>无采样</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Other sections</source>
        <translation>其他段</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>井头</translation>
    </message>
    <message>
        <source>%1 (wrapped)</source>
        <translation>%1（折行）</translation>
    </message>
    <message>
        <source>%1 (time)</source>
        <translation>%1（时间）</translation>
    </message>
    <message>
        <source>%1 (depth)</source>
        <translation>%1（深度）</translation>
    </message>
</context>
<context>
    <name>LogHeading</name>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>油田</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>井位</translation>
    </message>
    <message>
        <source>County</source>
        <translation>县</translation>
    </message>
    <message>
        <source>Province / state</source>
        <translation>省 / 州</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Service company</source>
        <translation>测井公司</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Run number</source>
        <translation>测井趟次</translation>
    </message>
    <message>
        <source>UWI</source>
        <translation>唯一井号</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API 井号</translation>
    </message>
    <message>
        <source>Elevation KB</source>
        <translation>补心海拔</translation>
    </message>
    <message>
        <source>Elevation DF</source>
        <translation>钻台海拔</translation>
    </message>
    <message>
        <source>Elevation GL</source>
        <translation>地面海拔</translation>
    </message>
    <message>
        <source>Permanent datum</source>
        <translation>永久基准面</translation>
    </message>
    <message>
        <source>Elevation of permanent datum</source>
        <translation>永久基准面海拔</translation>
    </message>
    <message>
        <source>Above permanent datum</source>
        <translation>高出永久基准面</translation>
    </message>
    <message>
        <source>Log measured from</source>
        <translation>测井深度起算面</translation>
    </message>
    <message>
        <source>Drilling measured from</source>
        <translation>钻井深度起算面</translation>
    </message>
    <message>
        <source>Depth reference</source>
        <translation>深度基准</translation>
    </message>
    <message>
        <source>Elevation of depth reference</source>
        <translation>深度基准海拔</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Total depth, driller</source>
        <translation>钻井总深度</translation>
    </message>
    <message>
        <source>Total depth, logger</source>
        <translation>测井总深度</translation>
    </message>
    <message>
        <source>Casing size</source>
        <translation>套管尺寸</translation>
    </message>
    <message>
        <source>Casing depth, driller</source>
        <translation>套管深度（钻井）</translation>
    </message>
    <message>
        <source>Casing depth, logger</source>
        <translation>套管深度（测井）</translation>
    </message>
    <message>
        <source>Bit size</source>
        <translation>钻头尺寸</translation>
    </message>
    <message>
        <source>Mud type</source>
        <translation>泥浆类型</translation>
    </message>
    <message>
        <source>Mud density</source>
        <translation>泥浆密度</translation>
    </message>
    <message>
        <source>Mud resistivity</source>
        <translation>泥浆电阻率</translation>
    </message>
    <message>
        <source>Mud filtrate resistivity</source>
        <translation>泥浆滤液电阻率</translation>
    </message>
    <message>
        <source>Mud cake resistivity</source>
        <translation>泥饼电阻率</translation>
    </message>
    <message>
        <source>Bottom-hole temperature</source>
        <translation>井底温度</translation>
    </message>
    <message>
        <source>Maximum recorded temperature</source>
        <translation>最高记录温度</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>打印预览(&amp;V)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>Automatic &amp;Layout</source>
        <translation>自动布局(&amp;L)</translation>
    </message>
    <message>
        <source>Curve &amp;Units</source>
        <translation>曲线单位(&amp;U)</translation>
    </message>
    <message>
        <source>Automatic Layout</source>
        <translation>自动布局</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About telvan</source>
        <translation>关于 telvan(&amp;A)</translation>
    </message>
    <message>
        <source>no log is open</source>
        <translation>没有打开测井数据</translation>
    </message>
    <message>
        <source>cannot build the automatic layout: %1</source>
        <translation>无法生成自动布局：%1</translation>
    </message>
    <message>
        <source>Laid out automatically from the log&apos;s curves</source>
        <translation>已按测井曲线自动布局</translation>
    </message>
    <message>
        <source>Open Well Log</source>
        <translation>打开测井数据</translation>
    </message>
    <message>
        <source>%1: there is no plot to export</source>
        <translation>%1：没有可导出的绘图</translation>
    </message>
    <message>
        <source>%1: cannot tell the format from the extension (use .png, .svg or .pdf)</source>
        <translation>%1：无法由扩展名确定格式（请用 .png、.svg 或 .pdf）</translation>
    </message>
    <message>
        <source>%1: will not write over the well log being shown</source>
        <translation>%1：不能覆盖正在显示的测井数据</translation>
    </message>
    <message>
        <source>%1: will not write over the template the plot was opened with</source>
        <translation>%1：不能覆盖打开绘图时所用的模板</translation>
    </message>
    <message>
        <source>Export Plot</source>
        <translation>导出绘图</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG 图像 (*.png);;SVG 矢量图 (*.svg);;PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>已导出 %1</translation>
    </message>
    <message>
        <source>there is no plot to print</source>
        <translation>没有可打印的绘图</translation>
    </message>
    <message>
        <source>Print Plot</source>
        <translation>打印绘图</translation>
    </message>
    <message>
        <source>About telvan</source>
        <translation>关于 telvan</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;telvan %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Shows a well log as a log plot: a title band, a header band and tracks of curves against depth.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;telvan %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;以测井图显示测井数据：标题栏、图头栏和随深度绘制曲线的绘图道。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>there is no plot to give a depth scale</source>
        <translation>没有可设置深度比例的绘图</translation>
    </message>
    <message>
        <source>Depth &amp;Scale</source>
        <translation>深度比例(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>自定义(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Custom (%1 on paper, %2 in Grid Properties)…</source>
        <translation>自定义（纸上 %1，绘图道特性中 %2）(&amp;C)…</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>深度比例</translation>
    </message>
    <message>
        <source>Depth scale on paper (1:N):</source>
        <translation>纸上的深度比例 (1:N)：</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a depth scale 1:N with N a positive number</source>
        <translation>“%1”不是深度比例 1:N（N 为正数）</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Lettering under %1 pt</source>
        <translation>文字小于 %1 pt</translation>
    </message>
    <message>
        <source>Paper chosen for readable lettering</source>
        <translation>已选用能看清文字的纸张</translation>
    </message>
    <message>
        <source>Apply &amp;Template…</source>
        <translation>应用模板(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Add &amp;Track…</source>
        <translation>增加道绘图(&amp;T)…</translation>
    </message>
    <message>
        <source>Add &amp;Curve…</source>
        <translation>增加曲线绘图(&amp;C)…</translation>
    </message>
    <message>
        <source>Add De&amp;pth Track…</source>
        <translation>增加深度绘图(&amp;P)…</translation>
    </message>
    <message>
        <source>Propert&amp;ies…</source>
        <translation>属性(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除绘图(&amp;D)</translation>
    </message>
    <message>
        <source>Save as &amp;Default Template</source>
        <translation>保存缺省模板(&amp;D)</translation>
    </message>
    <message>
        <source>Save as &amp;Project Default Template</source>
        <translation>保存工程缺省模板(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Whole Log</source>
        <translation>全井段(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Freeze Headers</source>
        <translation>冻结图头(&amp;F)</translation>
    </message>
    <message>
        <source>telvan</source>
        <translation>telvan</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>%1: there is no plot to save</source>
        <translation>%1：没有可保存的绘图</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>保存绘图</translation>
    </message>
    <message>
        <source>Plot, XML (*.xml);;Plot, binary (*.tplt *.plt);;All files (*)</source>
        <translation>绘图，XML (*.xml);;绘图，二进制 (*.tplt *.plt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>%1: there is no plot to apply it to</source>
        <translation>%1：没有可应用模板的绘图</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>应用模板</translation>
    </message>
    <message>
        <source>Templates and plots (*.tplt *.xml *.plt);;All files (*)</source>
        <translation>模板和绘图 (*.tplt *.xml *.plt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The plot has changes that are not saved. Save the plot?</source>
        <translation>绘图有未保存的修改。是否保存绘图？</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>消息(&amp;M)</translation>
    </message>
    <message>
        <source>Show every message in the Messages panel</source>
        <translation>在消息面板中显示全部消息</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>%1 (%2 more)</source>
        <translation>%1（另有 %2 条）</translation>
    </message>
    <message>
        <source>Open a well log with File › Open.</source>
        <translation>请用 文件 › 打开 打开测井数据。</translation>
    </message>
    <message>
        <source>Depth &amp;Range…</source>
        <translation>深度范围(&amp;R)…</translation>
    </message>
    <message>
        <source>the plot has no depth axis to show a range of</source>
        <translation>绘图没有可显示范围的深度轴</translation>
    </message>
    <message>
        <source>Depth Range</source>
        <translation>深度范围</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Log &amp;Header</source>
        <translation>测井头信息(&amp;H)</translation>
    </message>
    <message>
        <source>LAS well logs and plots (*.las *.LAS *.xml *.plt);;LAS well logs (*.las *.LAS);;Plots (*.xml *.plt *.tplt);;All files (*)</source>
        <translation>LAS 测井数据和绘图 (*.las *.LAS *.xml *.plt);;LAS 测井数据 (*.las *.LAS);;绘图 (*.xml *.plt *.tplt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save Plot &amp;As…</source>
        <translation>绘图另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（未找到）</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>清除菜单(&amp;C)</translation>
    </message>
    <message>
        <source>%1: the file is no longer there; it is taken off File › Open Recent</source>
        <translation>%1：该文件已不存在，已从 文件 › 最近打开 中移除</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近打开</translation>
    </message>
</context>
<context>
    <name>OpenTarget</name>
    <message>
        <source>%1: the plot does not say which log it shows (it was saved without one, or in the binary form), so its layout is shown without a log; open a log with File › Open… and it is laid out by this plot</source>
        <translation>%1：该绘图未记录所显示的测井数据（保存时没有测井数据，或为二进制格式），因此只显示其布局；请用 文件 › 打开… 打开测井数据，它将按此绘图排布</translation>
    </message>
    <message>
        <source>%1: its log %2 was not found, so its layout is shown without a log; open the log with File › Open… and it is laid out by this plot</source>
        <translation>%1：未找到其测井数据 %2，因此只显示其布局；请用 文件 › 打开… 打开该测井数据，它将按此绘图排布</translation>
    </message>
</context>
<context>
    <name>PagedOutput</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>PaperChoice</name>
    <message>
        <source>landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the plot is %1 mm wide: on %2 its smallest lettering would be %3 pt, less than %4 pt; printed on %5 at %6%, lettering %7 pt</source>
        <translation>图宽 %1 mm：在 %2 上最小字高将为 %3 pt，小于 %4 pt；改用 %5 打印，比例 %6%，字高 %7 pt</translation>
    </message>
    <message>
        <source>the plot is %1 mm wide, too wide for readable lettering on %2: printed on %3 at %4%, its smallest lettering is %5 pt, less than %6 pt</source>
        <translation>图宽 %1 mm，在 %2 上文字无法看清：以 %3 打印，比例 %4%，最小字高 %5 pt，小于 %6 pt</translation>
    </message>
    <message>
        <source>; %1 prints it larger</source>
        <translation>；用 %1 可印得更大</translation>
    </message>
</context>
<context>
    <name>PrintOptionsPanel</name>
    <message>
        <source>Letter</source>
        <translation>Letter 信纸</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal 信纸</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>连续纸</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>测井图</translation>
    </message>
    <message>
        <source>The depth scale on paper; type any 1:N</source>
        <translation>纸上的深度比例；可输入任意 1:N</translation>
    </message>
    <message>
        <source>Depth &amp;scale:</source>
        <translation>深度比例(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>纸张(&amp;P)：</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>方向(&amp;O)：</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>图头(&amp;H)：</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>分辨率(&amp;R)：</translation>
    </message>
    <message>
        <source>The depth each page repeats at its top from the foot of the page before</source>
        <translation>每页顶部重复上一页底部的深度段</translation>
    </message>
    <message>
        <source>O&amp;verlap:</source>
        <translation>重叠(&amp;V)：</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a depth scale 1:N with N a positive number</source>
        <translation>“%1”不是深度比例 1:N（N 为正数）</translation>
    </message>
    <message>
        <source>Export Options</source>
        <translation>导出选项</translation>
    </message>
</context>
<context>
    <name>PrintSettings</name>
    <message>
        <source>plot&apos;s own scale</source>
        <translation>绘图自身比例</translation>
    </message>
</context>
<context>
    <name>TextSizeMenu</name>
    <message>
        <source>Te&amp;xt Size</source>
        <translation>文字大小(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Smaller (80 %)</source>
        <translation>较小(&amp;S) (80 %)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>正常(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Larger (125 %)</source>
        <translation>较大(&amp;L) (125 %)</translation>
    </message>
    <message>
        <source>L&amp;argest (150 %)</source>
        <translation>最大(&amp;A) (150 %)</translation>
    </message>
</context>
<context>
    <name>ViewOpener</name>
    <message>
        <source>; View › Whole Log shows the whole log</source>
        <translation>；视图 › 全井段 可显示整条测井曲线</translation>
    </message>
    <message>
        <source>: names none of the log&apos;s curves; View › Automatic Layout lays the plot out from them</source>
        <translation>：未包含该测井数据的任何曲线；视图 › 自动布局 可按这些曲线排布绘图</translation>
    </message>
    <message>
        <source>%1: finds no samples for any of its curves in the log; using the automatic layout (File › Apply Template keeps it)</source>
        <translation>%1：该测井数据中没有其任何曲线的采样；改用自动布局（文件 › 应用模板 可保留该模板）</translation>
    </message>
    <message>
        <source>%1: finds samples for only %2 of its %3 curves in the log; using the automatic layout (File › Apply Template keeps it)</source>
        <translation>%1：在该测井数据中只找到其 %3 条曲线中 %2 条的采样；改用自动布局（文件 › 应用模板 可保留该模板）</translation>
    </message>
    <message>
        <source>%1: finds no samples for any of its curves in the log; View › Automatic Layout lays the plot out from the log&apos;s curves</source>
        <translation>%1：该测井数据中没有其任何曲线的采样；视图 › 自动布局 可按该测井数据的曲线排布绘图</translation>
    </message>
    <message>
        <source>%1: finds samples for only %2 of its %3 curves in the log; View › Automatic Layout lays the plot out from the log&apos;s curves</source>
        <translation>%1：在该测井数据中只找到其 %3 条曲线中 %2 条的采样；视图 › 自动布局 可按该测井数据的曲线排布绘图</translation>
    </message>
</context>
</TS>
