<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>全部系列</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>搜索名称和编号</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>搜索编号</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>回到上次离开此拼图时的图形 %1</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>已完成 %1 / %2</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1（提示）</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1，用时 %2 完成</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1，未完成</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>已找到解法：%1 / %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>之字形</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>闪电</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>钩子</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>旗子</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>路标</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>脚凳</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>长矩形</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>插头</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>宽梯形</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>吊坠</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>坡道</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>梯形</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>平行四边形</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>人字形</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>领结</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>领奖台</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>长菱形</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>长凳</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>拱门</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>楼梯</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>直角三角形</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>大三角形</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>字母E</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>字母N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>字母Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>数字3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>数字5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>数字7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>字母C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>字母U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>字母Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>字母T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>数字4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>字母L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>字母J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>字母X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>字母R</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>数字1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>字母A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>字母S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>数字2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>字母F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>字母H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>字母I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>字母K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>字母V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>字母P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>字母D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>月牙</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>大于号</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>拐杖糖</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>沙漏</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>闪电符号</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>向上的箭头</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>回车箭头</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>王冠</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>箭镞</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字架</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>对勾</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>青蛙</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>恐龙</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>驴</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>鹿</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>坐着的猫</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>鹰</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>走路的猫</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>鹅</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>骆驼</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>兔子</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>马</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>天鹅</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>剑鱼</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>海豹</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>蝙蝠</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>弓背的猫</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>乌龟</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>神仙鱼</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>卧着的猫</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>大象</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>袋鼠</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>伸懒腰的猫</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>鸟</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>老鼠</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>猫</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>松鼠</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>长颈鹿</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>猫头鹰</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>鸭子</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>熊</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>企鹅</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>坐着的狗</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>蜗牛</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>鱼</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>服务员</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>搬运工</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>倒立</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>雨天</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>跨栏运动员</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>行人</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>稻草人</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>踢球者</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>滑冰者</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>舞者</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>火炬手</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>推箱子</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>啦啦队员</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>游泳者</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>读书人</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>跑步者</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>弓箭手</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>坐在椅子上</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>举重运动员</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>滑雪者</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>击剑手</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>坐姿</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>跳跃者</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>挥手</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>跪姿</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>瑜伽</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>蜡烛</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>锤子</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>奖杯</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>桌子</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>烛台</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>台灯</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>茶壶</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>哑铃</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>弹弓</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>铁砧</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>漏斗</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>手摇铃</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>椅子</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>双刃斧</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>斧头</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>剑</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>雨伞</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>奶锅</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>擀面杖</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>床</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>螺丝刀</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>电钻</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>方向指示牌</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>礼帽</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>靴子</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>杯子和茶碟</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>幡旗</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>高脚杯</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>瓶子</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>电视机</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>铲子</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Pencil pointing up</source>
        <translation>向上的铅笔</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>菜刀</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>钥匙</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>塔楼</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>城堡</translation>
    </message>
    <message>
        <source>House</source>
        <translation>房子</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>灯塔</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>教堂</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>谷仓和筒仓</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>马戏团帐篷</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>工厂</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>摩天大楼</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>宝塔</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>木屋</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>金字塔</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>帐篷</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>冰屋</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>拖拉机</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>热气球</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>飞机</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>坦克</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜水艇</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>有轨电车</translation>
    </message>
    <message>
        <source>Rocket flying up and left</source>
        <translation>向左上飞的火箭</translation>
    </message>
    <message>
        <source>Rocket flying up and right</source>
        <translation>向右上飞的火箭</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>推土机</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>Rocket flying left</source>
        <translation>向左飞的火箭</translation>
    </message>
    <message>
        <source>Rocket flying right</source>
        <translation>向右飞的火箭</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>挖掘机</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>小帆船</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>独木舟</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>拖船</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>火车头</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>公交车</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>维京长船</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>汽船</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>卡车</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>飞艇</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>汽车</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>帆船</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>游艇</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>纸船</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>客机</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>赛车</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>摩托艇</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>冷杉</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>仙人掌</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>盆栽植物</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>盆栽郁金香</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>蘑菇</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>树</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>叶子</translation>
    </message>
    <message>
        <source>Long Rectangle turned 90°</source>
        <translation>长矩形（旋转90°）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 90°</source>
        <translation>宽梯形（旋转90°）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 180°</source>
        <translation>宽梯形（旋转180°）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 270°</source>
        <translation>宽梯形（旋转270°）</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>方山</translation>
    </message>
    <message>
        <source>Trapezoid turned 90°</source>
        <translation>梯形（旋转90°）</translation>
    </message>
    <message>
        <source>Trapezoid turned 180°</source>
        <translation>梯形（旋转180°）</translation>
    </message>
    <message>
        <source>Trapezoid turned 270°</source>
        <translation>梯形（旋转270°）</translation>
    </message>
    <message>
        <source>Parallelogram turned 90°</source>
        <translation>平行四边形（旋转90°）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 45°</source>
        <translation>宽梯形（旋转45°）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 135°</source>
        <translation>宽梯形（旋转135°）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 225°</source>
        <translation>宽梯形（旋转225°）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 315°</source>
        <translation>宽梯形（旋转315°）</translation>
    </message>
    <message>
        <source>Pentagon turned 45°</source>
        <translation>五边形（旋转45°）</translation>
    </message>
    <message>
        <source>Pentagon turned 135°</source>
        <translation>五边形（旋转135°）</translation>
    </message>
    <message>
        <source>Pentagon turned 225°</source>
        <translation>五边形（旋转225°）</translation>
    </message>
    <message>
        <source>Pentagon turned 315°</source>
        <translation>五边形（旋转315°）</translation>
    </message>
    <message>
        <source>Rhomboid turned 45°</source>
        <translation>长菱形（旋转45°）</translation>
    </message>
    <message>
        <source>Rhomboid turned 135°</source>
        <translation>长菱形（旋转135°）</translation>
    </message>
    <message>
        <source>Trapezoid turned 45°</source>
        <translation>梯形（旋转45°）</translation>
    </message>
    <message>
        <source>Trapezoid turned 135°</source>
        <translation>梯形（旋转135°）</translation>
    </message>
    <message>
        <source>Trapezoid turned 225°</source>
        <translation>梯形（旋转225°）</translation>
    </message>
    <message>
        <source>Trapezoid turned 315°</source>
        <translation>梯形（旋转315°）</translation>
    </message>
    <message>
        <source>Rhomboid turned 90°</source>
        <translation>长菱形（旋转90°）</translation>
    </message>
    <message>
        <source>Hexagon turned 90°</source>
        <translation>六边形（旋转90°）</translation>
    </message>
    <message>
        <source>Long Rectangle turned 45°</source>
        <translation>长矩形（旋转45°）</translation>
    </message>
    <message>
        <source>Long Rectangle turned 135°</source>
        <translation>长矩形（旋转135°）</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>门挡</translation>
    </message>
    <message>
        <source>Big Triangle turned 45°</source>
        <translation>大三角形（旋转45°）</translation>
    </message>
    <message>
        <source>Big Triangle turned 135°</source>
        <translation>大三角形（旋转135°）</translation>
    </message>
    <message>
        <source>Big Triangle turned 315°</source>
        <translation>大三角形（旋转315°）</translation>
    </message>
    <message>
        <source>Big Triangle turned 90°</source>
        <translation>大三角形（旋转90°）</translation>
    </message>
    <message>
        <source>Big Triangle turned 270°</source>
        <translation>大三角形（旋转270°）</translation>
    </message>
    <message>
        <source>Parallelogram turned 45°</source>
        <translation>平行四边形（旋转45°）</translation>
    </message>
    <message>
        <source>Parallelogram turned 135°</source>
        <translation>平行四边形（旋转135°）</translation>
    </message>
    <message>
        <source>Long Hexagon turned 45°</source>
        <translation>长六边形（旋转45°）</translation>
    </message>
    <message>
        <source>Long Hexagon turned 135°</source>
        <translation>长六边形（旋转135°）</translation>
    </message>
    <message>
        <source>Hexagon turned 45°</source>
        <translation>六边形（旋转45°）</translation>
    </message>
    <message>
        <source>Hexagon turned 135°</source>
        <translation>六边形（旋转135°）</translation>
    </message>
    <message>
        <source>Pentagon turned 90°</source>
        <translation>五边形（旋转90°）</translation>
    </message>
    <message>
        <source>Pentagon turned 180°</source>
        <translation>五边形（旋转180°）</translation>
    </message>
    <message>
        <source>Pentagon turned 270°</source>
        <translation>五边形（旋转270°）</translation>
    </message>
    <message>
        <source>Long Hexagon turned 90°</source>
        <translation>长六边形（旋转90°）</translation>
    </message>
    <message>
        <source>Long Hexagon turned 180°</source>
        <translation>长六边形（旋转180°）</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>长六边形</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>五边形</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>系缆桩</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>钥匙孔柱</translation>
    </message>
    <message>
        <source>Anchor Post turned 90°</source>
        <translation>系缆桩（旋转90°）</translation>
    </message>
    <message>
        <source>Anchor Post turned 180°</source>
        <translation>系缆桩（旋转180°）</translation>
    </message>
    <message>
        <source>Anchor Post turned 270°</source>
        <translation>系缆桩（旋转270°）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 90°</source>
        <translation>钥匙孔柱（旋转90°）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 180°</source>
        <translation>钥匙孔柱（旋转180°）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 270°</source>
        <translation>钥匙孔柱（旋转270°）</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>三角旗</translation>
    </message>
    <message>
        <source>Pennant turned 90°</source>
        <translation>三角旗（旋转90°）</translation>
    </message>
    <message>
        <source>Pennant turned 180°</source>
        <translation>三角旗（旋转180°）</translation>
    </message>
    <message>
        <source>Pennant turned 270°</source>
        <translation>三角旗（旋转270°）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 45°</source>
        <translation>钥匙孔柱（旋转45°）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 135°</source>
        <translation>钥匙孔柱（旋转135°）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 225°</source>
        <translation>钥匙孔柱（旋转225°）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 315°</source>
        <translation>钥匙孔柱（旋转315°）</translation>
    </message>
    <message>
        <source>Leaning Totem</source>
        <translation>倾斜的图腾柱</translation>
    </message>
    <message>
        <source>Totem turned 45°</source>
        <translation>图腾柱（旋转45°）</translation>
    </message>
    <message>
        <source>Totem turned 135°</source>
        <translation>图腾柱（旋转135°）</translation>
    </message>
    <message>
        <source>Totem turned 225°</source>
        <translation>图腾柱（旋转225°）</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>棘轮</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>破旗</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>图腾柱</translation>
    </message>
    <message>
        <source>Torn Flag turned 90°</source>
        <translation>破旗（旋转90°）</translation>
    </message>
    <message>
        <source>Torn Flag turned 180°</source>
        <translation>破旗（旋转180°）</translation>
    </message>
    <message>
        <source>Torn Flag turned 270°</source>
        <translation>破旗（旋转270°）</translation>
    </message>
    <message>
        <source>Totem turned 90°</source>
        <translation>图腾柱（旋转90°）</translation>
    </message>
    <message>
        <source>Totem turned 180°</source>
        <translation>图腾柱（旋转180°）</translation>
    </message>
    <message>
        <source>Totem turned 270°</source>
        <translation>图腾柱（旋转270°）</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>双峰</translation>
    </message>
    <message>
        <source>Twin Peaks turned 45°</source>
        <translation>双峰（旋转45°）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 90°</source>
        <translation>双峰（旋转90°）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 135°</source>
        <translation>双峰（旋转135°）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 180°</source>
        <translation>双峰（旋转180°）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 225°</source>
        <translation>双峰（旋转225°）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 270°</source>
        <translation>双峰（旋转270°）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 315°</source>
        <translation>双峰（旋转315°）</translation>
    </message>
    <message>
        <source>Anchor Post turned 45°</source>
        <translation>系缆桩（旋转45°）</translation>
    </message>
    <message>
        <source>Anchor Post turned 135°</source>
        <translation>系缆桩（旋转135°）</translation>
    </message>
    <message>
        <source>Anchor Post turned 225°</source>
        <translation>系缆桩（旋转225°）</translation>
    </message>
    <message>
        <source>Anchor Post turned 315°</source>
        <translation>系缆桩（旋转315°）</translation>
    </message>
    <message>
        <source>Torn Flag turned 45°</source>
        <translation>破旗（旋转45°）</translation>
    </message>
    <message>
        <source>Torn Flag turned 135°</source>
        <translation>破旗（旋转135°）</translation>
    </message>
    <message>
        <source>Torn Flag turned 225°</source>
        <translation>破旗（旋转225°）</translation>
    </message>
    <message>
        <source>Torn Flag turned 315°</source>
        <translation>破旗（旋转315°）</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>梳子</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>拉链</translation>
    </message>
    <message>
        <source>Tilted Zipper</source>
        <translation>倾斜的拉链</translation>
    </message>
    <message>
        <source>Comb turned 90°</source>
        <translation>梳子（旋转90°）</translation>
    </message>
    <message>
        <source>Comb turned 180°</source>
        <translation>梳子（旋转180°）</translation>
    </message>
    <message>
        <source>Comb turned 270°</source>
        <translation>梳子（旋转270°）</translation>
    </message>
    <message>
        <source>Zipper turned 45°</source>
        <translation>拉链（旋转45°）</translation>
    </message>
    <message>
        <source>Zipper turned 90°</source>
        <translation>拉链（旋转90°）</translation>
    </message>
    <message>
        <source>Zipper turned 135°</source>
        <translation>拉链（旋转135°）</translation>
    </message>
    <message>
        <source>Zipper turned 180°</source>
        <translation>拉链（旋转180°）</translation>
    </message>
    <message>
        <source>Zipper turned 225°</source>
        <translation>拉链（旋转225°）</translation>
    </message>
    <message>
        <source>Zipper turned 270°</source>
        <translation>拉链（旋转270°）</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>冰柱</translation>
    </message>
    <message>
        <source>Leaning Sawtooth</source>
        <translation>倾斜的锯齿</translation>
    </message>
    <message>
        <source>Sawtooth turned 135°</source>
        <translation>锯齿（旋转135°）</translation>
    </message>
    <message>
        <source>Sawtooth turned 225°</source>
        <translation>锯齿（旋转225°）</translation>
    </message>
    <message>
        <source>Sawtooth turned 315°</source>
        <translation>锯齿（旋转315°）</translation>
    </message>
    <message>
        <source>Comb turned 45°</source>
        <translation>梳子（旋转45°）</translation>
    </message>
    <message>
        <source>Comb turned 135°</source>
        <translation>梳子（旋转135°）</translation>
    </message>
    <message>
        <source>Comb turned 225°</source>
        <translation>梳子（旋转225°）</translation>
    </message>
    <message>
        <source>Comb turned 315°</source>
        <translation>梳子（旋转315°）</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>锯齿</translation>
    </message>
    <message>
        <source>Sawtooth turned 90°</source>
        <translation>锯齿（旋转90°）</translation>
    </message>
    <message>
        <source>Sawtooth turned 180°</source>
        <translation>锯齿（旋转180°）</translation>
    </message>
    <message>
        <source>Sawtooth turned 270°</source>
        <translation>锯齿（旋转270°）</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>支架</translation>
    </message>
    <message>
        <source>Bracket turned 90°</source>
        <translation>支架（旋转90°）</translation>
    </message>
    <message>
        <source>Bracket turned 180°</source>
        <translation>支架（旋转180°）</translation>
    </message>
    <message>
        <source>Bracket turned 270°</source>
        <translation>支架（旋转270°）</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>缺口柱</translation>
    </message>
    <message>
        <source>Notched Post turned 90°</source>
        <translation>缺口柱（旋转90°）</translation>
    </message>
    <message>
        <source>Notched Post turned 180°</source>
        <translation>缺口柱（旋转180°）</translation>
    </message>
    <message>
        <source>Notched Post turned 270°</source>
        <translation>缺口柱（旋转270°）</translation>
    </message>
    <message>
        <source>Ratchet turned 90°</source>
        <translation>棘轮（旋转90°）</translation>
    </message>
    <message>
        <source>Ratchet turned 180°</source>
        <translation>棘轮（旋转180°）</translation>
    </message>
    <message>
        <source>Ratchet turned 270°</source>
        <translation>棘轮（旋转270°）</translation>
    </message>
    <message>
        <source>Notched Post turned 45°</source>
        <translation>缺口柱（旋转45°）</translation>
    </message>
    <message>
        <source>Notched Post turned 135°</source>
        <translation>缺口柱（旋转135°）</translation>
    </message>
    <message>
        <source>Notched Post turned 225°</source>
        <translation>缺口柱（旋转225°）</translation>
    </message>
    <message>
        <source>Notched Post turned 315°</source>
        <translation>缺口柱（旋转315°）</translation>
    </message>
    <message>
        <source>Ratchet turned 45°</source>
        <translation>棘轮（旋转45°）</translation>
    </message>
    <message>
        <source>Ratchet turned 135°</source>
        <translation>棘轮（旋转135°）</translation>
    </message>
    <message>
        <source>Ratchet turned 225°</source>
        <translation>棘轮（旋转225°）</translation>
    </message>
    <message>
        <source>Ratchet turned 315°</source>
        <translation>棘轮（旋转315°）</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>开瓶器</translation>
    </message>
    <message>
        <source>Pennant turned 45°</source>
        <translation>三角旗（旋转45°）</translation>
    </message>
    <message>
        <source>Pennant turned 135°</source>
        <translation>三角旗（旋转135°）</translation>
    </message>
    <message>
        <source>Pennant turned 225°</source>
        <translation>三角旗（旋转225°）</translation>
    </message>
    <message>
        <source>Pennant turned 315°</source>
        <translation>三角旗（旋转315°）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 90°</source>
        <translation>开瓶器（旋转90°）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 180°</source>
        <translation>开瓶器（旋转180°）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 270°</source>
        <translation>开瓶器（旋转270°）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 45°</source>
        <translation>开瓶器（旋转45°）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 135°</source>
        <translation>开瓶器（旋转135°）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 225°</source>
        <translation>开瓶器（旋转225°）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 315°</source>
        <translation>开瓶器（旋转315°）</translation>
    </message>
    <message>
        <source>Icicle turned 90°</source>
        <translation>冰柱（旋转90°）</translation>
    </message>
    <message>
        <source>Icicle turned 180°</source>
        <translation>冰柱（旋转180°）</translation>
    </message>
    <message>
        <source>Icicle turned 270°</source>
        <translation>冰柱（旋转270°）</translation>
    </message>
    <message>
        <source>Icicle turned 45°</source>
        <translation>冰柱（旋转45°）</translation>
    </message>
    <message>
        <source>Icicle turned 135°</source>
        <translation>冰柱（旋转135°）</translation>
    </message>
    <message>
        <source>Icicle turned 225°</source>
        <translation>冰柱（旋转225°）</translation>
    </message>
    <message>
        <source>Icicle turned 315°</source>
        <translation>冰柱（旋转315°）</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>尖塔</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>木桩</translation>
    </message>
    <message>
        <source>Spire turned 90°</source>
        <translation>尖塔（旋转90°）</translation>
    </message>
    <message>
        <source>Spire turned 270°</source>
        <translation>尖塔（旋转270°）</translation>
    </message>
    <message>
        <source>Leaning Spire</source>
        <translation>倾斜的尖塔</translation>
    </message>
    <message>
        <source>Slanted Bracket</source>
        <translation>倾斜的支架</translation>
    </message>
    <message>
        <source>Bracket turned 135°</source>
        <translation>支架（旋转135°）</translation>
    </message>
    <message>
        <source>Bracket turned 225°</source>
        <translation>支架（旋转225°）</translation>
    </message>
    <message>
        <source>Bracket turned 315°</source>
        <translation>支架（旋转315°）</translation>
    </message>
    <message>
        <source>Spire turned 135°</source>
        <translation>尖塔（旋转135°）</translation>
    </message>
    <message>
        <source>Spire turned 225°</source>
        <translation>尖塔（旋转225°）</translation>
    </message>
    <message>
        <source>Spire turned 315°</source>
        <translation>尖塔（旋转315°）</translation>
    </message>
    <message>
        <source>Stake turned 45°</source>
        <translation>木桩（旋转45°）</translation>
    </message>
    <message>
        <source>Stake turned 135°</source>
        <translation>木桩（旋转135°）</translation>
    </message>
    <message>
        <source>Stake turned 225°</source>
        <translation>木桩（旋转225°）</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>简单形状</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>字母和数字</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>动物</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>物品和工具</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>建筑</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>船和交通工具</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>植物</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>凸多边形</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>高难度形状</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
找不到路径。
请确认给出的路径正确。</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>无法创建文件 %1。</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 不是拼图文件。</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>内存不足，无法完成此命令。</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>意外错误导致此命令中止。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 帮助</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>用时：%1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>新的最佳时间！</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>最佳：%1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>新的解法！</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>当前图形：%1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>图形数：%1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>拼图：%1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>游戏：%1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>版本 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>2003年1月7日</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>浏览图形</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>游玩(&amp;P)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>载入游戏</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>上一个图形</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>下一个图形</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>默认拼图</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>载入拼图</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>新建拼图</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>保存拼图</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>添加图形</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>更新图形</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>删除图形</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>启用音乐</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>启用音效</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>选择皮肤</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>其他产品</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>给作者发邮件</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>选择拼图</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>拼图向导</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>退出 %1？</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>图形不存在！
请使用拼图向导编辑拼图。</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1？</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>请先保存拼图！</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>干得漂亮！</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>结果不错！</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>好主意！</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>拼图 %1 不存在！</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>在 %1 未找到游戏自带的拼图。</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>已改为新建拼图:请使用拼图向导制作您自己的图形。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>撤销移动</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>重做移动</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>重置拼块</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>是否保存对拼图 %1 的更改?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>如果不保存,您添加、更新或删除的图形将会丢失。</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>上次游戏结束时,对拼图 %1 的更改尚未保存。</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>是否恢复这些更改?如果放弃,它们将永久丢失;如果取消,下次启动时会再次询问。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>无法启动网页浏览器。地址为：
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>无法启动邮件程序。请写信至：
%1
主题：%2</translation>
    </message>
</context>
</TS>
